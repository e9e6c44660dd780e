// SPDX-License-Identifier: MIT
// On the real Windows platform (under Wine, on a private X server): when the
// user changes the decimal symbol in the regional settings while the program
// runs, Windows tells its windows with WM_SETTINGCHANGE "intl", and the
// number texts take the new mark, wired as the program wires it. The
// form's faces are Windows' own there.
#include "platform/application.h"
#include "solver/environment.h"
#include "solver/numbertext.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <windows.h>
#include <string>

class RegionalSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void decimalSymbolFollowsTheSettings_data();
    void decimalSymbolFollowsTheSettings();
    void otherSettingsAreNoLocaleChange();
    void formFacesAreWindowsFaces_data();
    void formFacesAreWindowsFaces();

private:
    static void setDecimalSymbol(const wchar_t *symbol);
    // What Windows sends every top-level window after a change of the
    // named settings section.
    void announceSettingChange(const wchar_t *section);

    QWidget m_window;
    std::wstring m_savedSymbol;
};

void RegionalSettingsTest::initTestCase()
{
    wchar_t saved[8] = {};
    QVERIFY(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8) > 0);
    m_savedSymbol = saved;
    QObject::connect(qobject_cast<Application *>(qApp), &Application::localeChanged,
                     &solver::LoadDecimalMark);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void RegionalSettingsTest::cleanupTestCase()
{
    setDecimalSymbol(m_savedSymbol.c_str());
}

void RegionalSettingsTest::setDecimalSymbol(const wchar_t *symbol)
{
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol);
}

void RegionalSettingsTest::announceSettingChange(const wchar_t *section)
{
    SendMessageW(reinterpret_cast<HWND>(m_window.winId()), WM_SETTINGCHANGE, 0,
                 reinterpret_cast<LPARAM>(section));
}

void RegionalSettingsTest::decimalSymbolFollowsTheSettings_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<char>("mark");
    QTest::newRow("point") << QStringLiteral(".") << '.';
    QTest::newRow("comma") << QStringLiteral(",") << ',';
}

void RegionalSettingsTest::decimalSymbolFollowsTheSettings()
{
    QFETCH(QString, symbol);
    QFETCH(char, mark);
    setDecimalSymbol(reinterpret_cast<const wchar_t *>(symbol.utf16()));
    announceSettingChange(L"intl");
    QTRY_COMPARE(solver::DecimalMark(), mark);
}

void RegionalSettingsTest::otherSettingsAreNoLocaleChange()
{
    QSignalSpy changes(qobject_cast<Application *>(qApp), &Application::localeChanged);
    // Delivered on its own, before an "intl" could fold into the same event.
    announceSettingChange(L"Environment");
    QCoreApplication::sendPostedEvents();
    QCOMPARE(changes.count(), 0);
    announceSettingChange(L"intl");
    QTRY_COMPARE(changes.count(), 1);
}

void RegionalSettingsTest::formFacesAreWindowsFaces_data()
{
    QTest::addColumn<QString>("formFace");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("fields and labels") << QStringLiteral("Liberation Mono") << true;
    QTest::newRow("hint") << QStringLiteral("Liberation Serif") << false;
}

void RegionalSettingsTest::formFacesAreWindowsFaces()
{
    // The faces themselves are the stand-ins Wine was given for "Courier
    // New" and "Times New Roman"; what counts is that the form's faces reach
    // them and keep their kind.
    QFETCH(QString, formFace);
    QFETCH(bool, fixedPitch);
    const QFontInfo shown(QFont(formFace, 12));
    QCOMPARE(shown.fixedPitch(), fixedPitch);
    QVERIFY2(shown.family() != QApplication::font().family(), qPrintable(shown.family()));
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    RegionalSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_regionalsettings.moc"
