# SPDX-License-Identifier: MIT
# Linux: the accessibility bus (AT-SPI) and a real screen reader, included
# from tests/Linux.cmake.
# Qt sends accessibility events only while its accessibility is active,
# which no offscreen platform can be: this one runs on X in a private
# accessibility session.
add_executable(tst_accessibilityevents ${CMAKE_CURRENT_LIST_DIR}/tst_accessibilityevents.cpp)
target_link_libraries(tst_accessibilityevents PRIVATE accessibilityspy window resources Qt6::Test)
quadratik_qt_headers(tst_accessibilityevents)
quadratik_program_command(events_test tst_accessibilityevents)
add_test(NAME tst_accessibilityevents
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/in-atspi-session.sh ${events_test})
set_tests_properties(tst_accessibilityevents PROPERTIES
    LABELS accessibility
    TIMEOUT 120
    ENVIRONMENT "LC_ALL=de_DE.UTF-8")

# The real program over the AT-SPI bus, under its own Xvfb and buses.
quadratik_program_command(program quadratik)
add_test(NAME program_atspi
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/program-atspi.sh ${program})
set_tests_properties(program_atspi PROPERTIES LABELS accessibility TIMEOUT 120)

# A real screen reader: Orca from Debian listens to the real program while
# keys alone solve an equation, and what it says is checked, with Debian's
# own speech-dispatcher configuration and once more with its symbol rules
# off. Run them alone with `ctest -L screenreader`.
add_test(NAME program_orca
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/program-orca.sh ${program})
add_test(NAME program_orca_without_symbols
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/program-orca.sh ${program} --without-symbols)
set_tests_properties(program_orca program_orca_without_symbols
    PROPERTIES LABELS "accessibility;screenreader" TIMEOUT 180)
quadratik_reads_form_texts(program_atspi program_orca program_orca_without_symbols)
