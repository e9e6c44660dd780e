# SPDX-License-Identifier: MIT
# quadratik_plain_cxx(<target>...): marks targets of plain C++, which use no
# Qt. qt_standard_project_setup() turns Qt's code generators (moc, uic, rcc)
# on for every target; on these they would only scan sources that have
# nothing for them.
function(quadratik_plain_cxx)
    set_target_properties(${ARGN} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
