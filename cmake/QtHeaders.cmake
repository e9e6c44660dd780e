# SPDX-License-Identifier: MIT
# Almost all the time it takes to compile one of the program's widget
# sources goes into the Qt headers it includes: some 150,000 lines for a
# file of 200, parsed again for every source in every build. They are
# compiled once per build folder into a precompiled header, which every
# target that uses Qt Widgets shares; each source then compiles only its
# own lines.
#
# The header holds the public Qt headers the program's sources include.
# Qt Test stays out: its header reads the test's own folder
# (QT_TESTCASE_BUILDDIR), which differs from one test folder to the next
# and would make the shared header unusable for all but one. GCC checks
# that the precompiled header fits each compile (-Winvalid-pch, which
# CMake adds) and parses the headers themselves when it does not.

set(quadratik_qt_headers
    # Qt Core
    <QAbstractNativeEventFilter> <QByteArray> <QChildEvent> <QDir> <QEvent>
    <QFileInfo> <QList> <QMetaObject> <QObject> <QPoint> <QPointer> <QRect>
    <QSet> <QString> <QStringList> <QTimer> <QVariant>
    # Qt Gui
    <QAccessible> <QFocusEvent> <QFont> <QFontMetrics> <QGuiApplication>
    <QIcon> <QImage> <QImageReader> <QKeyEvent> <QKeySequence> <QPainter>
    <QPalette> <QPixmap> <QScreen> <QShortcutEvent>
    # Qt Widgets
    <QAbstractButton> <QAccessibleWidget> <QApplication> <QGroupBox> <QLabel>
    <QLineEdit> <QMessageBox> <QProxyStyle> <QPushButton> <QSizeGrip> <QStyle>
    <QStyleFactory> <QStyleOptionButton> <QStyleOptionFocusRect>
    <QStyleOptionGroupBox> <QStylePainter> <QToolButton> <QWidget>
)

# The target that owns the precompiled header: an empty library compiled
# with the same flags as the libraries and test programs that use Qt
# Widgets. (The program itself, a main() and its meta-object code, gets
# flags of its own from Qt on Windows, QT_NEEDS_QMAIN for the entry point,
# and compiles without it.)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qt_headers.cpp CONTENT "")
add_library(qt_headers STATIC ${PROJECT_BINARY_DIR}/qt_headers.cpp)
target_link_libraries(qt_headers PRIVATE Qt6::Widgets)
target_precompile_headers(qt_headers PRIVATE ${quadratik_qt_headers})
set_target_properties(qt_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# quadratik_qt_headers(<target>...): the targets, which use Qt Widgets,
# compile with the shared precompiled Qt headers.
function(quadratik_qt_headers)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM qt_headers)
    endforeach()
endfunction()
