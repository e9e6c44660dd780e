// SPDX-License-Identifier: MIT
// The form's rules, once for the window and the page: sequences of events
// and what the view shows afterwards. Each case names the one event under
// test and every entry of the view that it changes; all other entries must
// stay as they were, so that a rule that writes one place too many shows.

#include "form/form.h"

#include "form/lines.h"
#include "solver/numbertext.h"
#include "tests/solver/decimalmarkpinned.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The view's entries by key, as form/lines.h writes them.
using Entries = std::map<std::string, std::string>;

// Each line splits at its first tab; nothing after the tab gives an empty value, as statusX1 has
// at the start. Both checks are EXPECT, so a bad line fails the test while the reading goes on.
Entries entriesOf(const std::string &lines)
{
    Entries entries;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        // Without a tab, find gives npos and npos + 1 wraps to 0, so the whole line would land in
        // both key and value.
        EXPECT_NE(tab, std::string::npos) << line;
        EXPECT_TRUE(entries.emplace(line.substr(0, tab), line.substr(tab + 1)).second) << "twice: " << line;
    }
    return entries;
}

Entries entriesOf(const form::View &view)
{
    return entriesOf(form::ViewLines(view));
}

// "key=value" pairs separated by "; ", as the tables write them.
Entries pairs(std::string_view text)
{
    // Cuts one pair after the other off the front. A value may hold commas and blanks, as the
    // announcement does, but not the separator, and a key given twice keeps its later value.
    Entries entries;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find("; "), text.size());
        const std::string_view pair = text.substr(0, end);
        // The first equals sign splits, and nothing after it gives an empty value, which is how a
        // row says that a text is cleared.
        const std::size_t eq = pair.find('=');
        entries[std::string(pair.substr(0, eq))] = std::string(pair.substr(eq + 1));
        // Two more characters go for the separator: with "a=2; p=1" the end is 3 and 5 characters
        // are dropped, which leaves "p=1". After the last pair end + 2 would pass the end of the
        // text, so min limits it.
        text.remove_prefix(std::min(end + 2, text.size()));
    }
    return entries;
}

// Events separated by blanks: "a=2" (the stepper of a moved to 2), "solve"
// (Lösen), "repeat" (Wiederholen).
void run(form::Form &form, std::string_view events)
{
    std::istringstream in{std::string(events)};
    for (std::string event; in >> event;) {
        if (event == "solve") {
            form.Solve();
        } else if (event == "repeat") {
            form.Repeat();
        } else if (event.size() > 2 && event[1] == '=' && event[0] >= 'a' && event[0] <= 'c') {
            // 'b' - 'a' is 1, so "b=5" becomes Step(Coefficient(1), 5); this needs the enumerators
            // of a, b and c to be 0, 1 and 2. The number is passed on as written, which lets rows
            // such as a=0 and b=101 go beyond the ranges.
            form.Step(form::Coefficient(event[0] - 'a'), std::stoi(event.substr(2)));
        } else {
            // A mistyped event has to fail; skipped silently, it would leave the row testing a
            // shorter sequence.
            ADD_FAILURE() << "unknown event " << event;
        }
    }
}

// The numbers of these tables are written with the comma.
class FormTest : public DecimalMarkPinned
{
};

// The switches after Solve and, below, during entry. Each is the opposite in the other state, so a
// row that crosses between the states lists all three. The trailing separator lets more pairs be
// appended directly, and pairs makes no empty entry of it.
const std::string Solved = "solveEnabled=0; repeatEnabled=1; steppersEnabled=0; ";
const std::string Entering = "solveEnabled=1; repeatEnabled=0; steppersEnabled=1; ";

// One row: before brings a new form to a state, then event is run and changes is held against the
// difference. An empty changes demands that the view stays entirely as it was.
struct EventRow
{
    // Ends up in the test's name through rowName, so GoogleTest needs it unique within its suite
    // and made of letters, digits and underscores.
    std::string name;
    std::string before; // the events that lead up to it
    std::string event;
    std::string changes; // every entry of the view the event changes
    // GoogleTest prints a failing test's parameter with this operator; without it the row would
    // show as a dump of its bytes.
    friend std::ostream &operator<<(std::ostream &out, const EventRow &row) { return out << row.name; }
};

class Events : public FormTest, public ::testing::WithParamInterface<EventRow>
{
};

// Writes the row's changes over the view from before the event and demands that the view
// afterwards equals the result. For b=5 at the start, b, bLine, statusB, stepperB and p go from 1
// to 5 and the other entries are carried over, so an extra write fails just as a missing one does.
TEST_P(Events, ChangeExactlyTheseEntries)
{
    const EventRow &row = GetParam();
    form::Form form;
    run(form, row.before);
    // Has to be taken between the two runs: after the event it would already hold what is to be
    // tested.
    Entries expected = entriesOf(form.view());
    for (const auto &[key, value] : pairs(row.changes)) {
        // A misspelt key must stop here, because expected[key] below would add it to the map.
        ASSERT_TRUE(expected.count(key)) << "no entry " << key;
        // A listed value has to be a real change. So the repeat after a negative start lists
        // statusX1, which was empty, but not statusRoot, which shows a question mark already.
        ASSERT_NE(expected[key], value) << key << " is " << value << " already";
        expected[key] = value;
    }
    run(form, row.event);
    EXPECT_EQ(entriesOf(form.view()), expected);
}

// Names each instance after its row instead of its index, as in
// Steppers/Events.ChangeExactlyTheseEntries/BWritesItsFieldLineStatusAndP.
std::string rowName(const ::testing::TestParamInfo<EventRow> &info)
{
    return info.param.name;
}

// A stepper's event writes its number into the field beside it, its line
// and its status panel; b and c into the line of p or q as well.
INSTANTIATE_TEST_SUITE_P(
    Steppers, Events,
    ::testing::Values(
        EventRow{"BWritesItsFieldLineStatusAndP", "", "b=5", "b=5; bLine=5; statusB=5; stepperB=5; p=5"},
        EventRow{"CWritesItsFieldLineStatusAndQ", "", "c=0", "c=0; cLine=0; statusC=0; stepperC=0; q=0"},
        EventRow{"AAboveOneShowsTheBoxWithTwoPlacesAndPQWithFour", "", "a=2",
                 "a=2; aLine=2; statusA=2; stepperA=2; fractionBox=1; "
                 "p=0,5000; q=0,5000; fractionB=0,50; fractionC=0,50"},
        EventRow{"AAtThreeKeepsTwoSignificantDigits", "a=2", "a=3",
                 "a=3; aLine=3; statusA=3; stepperA=3; "
                 "p=0,3300; q=0,3300; fractionB=0,33; fractionC=0,33"},
        EventRow{"APreviewsTheQuotientsOfBAndC", "b=5 c=2", "a=2",
                 "a=2; aLine=2; statusA=2; stepperA=2; fractionBox=1; "
                 "p=2,5000; q=1,0000; fractionB=2,50; fractionC=1,00"},
        // 3/80 is stored below 0.0375, 1/80 above 0.0125.
        EventRow{"TheBoxAndTheLinesRoundEachByItsOwnSetting", "b=3", "a=80",
                 "a=80; aLine=80; statusA=80; stepperA=80; fractionBox=1; "
                 "p=0,0370; q=0,0130; fractionB=0,04; fractionC=0,01"},
        EventRow{"ABackToOneHidesTheBoxAndKeepsPAndQ", "a=2", "a=1",
                 "a=1; aLine=1; statusA=1; stepperA=1; fractionBox=0"},
        EventRow{"BWhileAIsThreeWritesItsNumberAndLeavesTheBox", "a=3", "b=2",
                 "b=2; bLine=2; statusB=2; stepperB=2; p=2"},
        EventRow{"CWhileAIsTwoWritesItsNumberAndLeavesTheBox", "a=2", "c=7",
                 "c=7; cLine=7; statusC=7; stepperC=7; q=7"},
        EventRow{"ABelowItsRangeStaysAtItsLeast", "a=2", "a=0",
                 "a=1; aLine=1; statusA=1; stepperA=1; fractionBox=0"},
        EventRow{"BAboveItsRangeStaysAtItsGreatest", "", "b=101",
                 "b=100; bLine=100; statusB=100; stepperB=100; p=100"}),
    rowName);

// Lösen: the solved state, the sign, and either the results with the
// sentence to read out or the message box and nothing more.
INSTANTIATE_TEST_SUITE_P(
    Solve, Events,
    ::testing::Values(
        EventRow{"StartIsNegativeOnlyTheSignsPanelAndTheMessageBox", "", "solve",
                 Solved + "statusSign=negativ; messageBox=1"},
        EventRow{
            "ZeroDiscriminantCountsAsPositive", "b=2", "solve",
            Solved
                + "statusSign=positiv; sign=positiv; statusRoot=0,00; x1=-1,00; statusX1=-1,00; "
                  "x2=-1,00; statusX2=-1,00; "
                  "announcement=positiv, Wurzelausdruck 0,00, x1 gleich minus 1,00, x2 gleich minus 1,00"},
        EventRow{
            "IntegerPathLeavesPAndQTheWholeNumbers", "b=5 c=6", "solve",
            Solved
                + "statusSign=positiv; sign=positiv; statusRoot=0,50; x1=-2,00; statusX1=-2,00; "
                  "x2=-3,00; statusX2=-3,00; "
                  "announcement=positiv, Wurzelausdruck 0,50, x1 gleich minus 2,00, x2 gleich minus 3,00"},
        EventRow{"IntegerPathAtTheExtremes", "b=100 c=0", "solve",
                 Solved
                     + "statusSign=positiv; sign=positiv; statusRoot=50,00; x1=0,00; statusX1=0,00; "
                       "x2=-100,00; statusX2=-100,00; "
                       "announcement=positiv, Wurzelausdruck 50,00, x1 gleich 0,00, x2 gleich minus 100,00"},
        EventRow{"NegativeZeroShowsWithoutSign", "b=0 c=0", "solve",
                 Solved
                     + "statusSign=positiv; sign=positiv; statusRoot=0,00; x1=0,00; statusX1=0,00; "
                       "x2=0,00; statusX2=0,00; "
                       "announcement=positiv, Wurzelausdruck 0,00, x1 gleich 0,00, x2 gleich 0,00"},
        EventRow{
            "DoublePathGivesTheBoxFourPlaces", "b=5 c=2 a=2", "solve",
            Solved
                + "fractionB=2,5000; fractionC=1,0000; statusSign=positiv; sign=positiv; "
                  "statusRoot=0,75; x1=-0,50; statusX1=-0,50; x2=-2,00; statusX2=-2,00; "
                  "announcement=positiv, Wurzelausdruck 0,75, x1 gleich minus 0,50, x2 gleich minus 2,00"},
        EventRow{
            "DoublePathComputesPAndQAgainAfterBAndC", "a=2 b=5 c=2", "solve",
            Solved
                + "p=2,5000; q=1,0000; fractionB=2,5000; fractionC=1,0000; statusSign=positiv; "
                  "sign=positiv; statusRoot=0,75; x1=-0,50; statusX1=-0,50; x2=-2,00; statusX2=-2,00; "
                  "announcement=positiv, Wurzelausdruck 0,75, x1 gleich minus 0,50, x2 gleich minus 2,00"},
        EventRow{
            "NineSixOneIsAnExactDoubleRoot", "b=6 a=9", "solve",
            Solved
                + "fractionB=0,6700; fractionC=0,1100; statusSign=positiv; sign=positiv; "
                  "statusRoot=0,00; x1=-0,33; statusX1=-0,33; x2=-0,33; statusX2=-0,33; "
                  "announcement=positiv, Wurzelausdruck 0,00, x1 gleich minus 0,33, x2 gleich minus 0,33"},
        EventRow{"TenIsNotOneNegativeOnTheDoublePath", "a=10", "solve",
                 Solved + "fractionB=0,1000; fractionC=0,1000; statusSign=negativ; messageBox=1"},
        EventRow{"NegativeAfterAStepKeepsEveryOtherText", "a=2 b=2", "solve",
                 Solved
                     + "p=1,0000; fractionB=1,0000; fractionC=0,5000; "
                       "statusSign=negativ; messageBox=1"},
        EventRow{
            "ABackToOneTakesTheIntegerPathAndKeepsThePreview", "b=4 c=4 a=2 a=1", "solve",
            Solved
                + "statusSign=positiv; sign=positiv; statusRoot=0,00; x1=-2,00; statusX1=-2,00; "
                  "x2=-2,00; statusX2=-2,00; "
                  "announcement=positiv, Wurzelausdruck 0,00, x1 gleich minus 2,00, x2 gleich minus 2,00"},
        EventRow{"NegativeAfterARepeatKeepsTheQuestionMarks", "b=2 solve repeat", "solve",
                 Solved + "statusSign=negativ; messageBox=1"}),
    rowName);

// Wiederholen, and the events that the state does not take: their controls
// are disabled, and what the event before brought once is gone.
INSTANTIATE_TEST_SUITE_P(
    RepeatAndState, Events,
    ::testing::Values(
        EventRow{"RepeatRestoresTheStartWithQuestionMarksForX1AndX2", "b=5 c=2 a=2 solve", "repeat",
                 Entering
                     + "a=1; b=1; c=1; aLine=1; bLine=1; cLine=1; statusA=1; statusB=1; statusC=1; "
                       "stepperA=1; stepperB=1; stepperC=1; p=1; q=1; fractionBox=0; fractionB=?; "
                       "fractionC=?; sign=?; x1=?; x2=?; statusRoot=?; statusX1=?; statusX2=?; "
                       "statusSign=unbekannt; announcement="},
        EventRow{"RepeatAfterANegativeStartWritesTheEmptyPanels", "solve", "repeat",
                 Entering + "statusSign=unbekannt; statusX1=?; statusX2=?; messageBox=0"},
        EventRow{"SolveWhileSolvedChangesNothing", "solve", "solve", "messageBox=0"},
        EventRow{"StepperWhileSolvedChangesNothing", "b=2 solve", "a=5", "announcement="},
        EventRow{"RepeatWhileEnteringChangesNothing", "b=3", "repeat", ""}),
    rowName);

// The rows above check differences; this checks the complete view they start from. statusX1 and
// statusX2 are empty here, whereas a repeat leaves question marks in them, so the two states are
// not the same view.
TEST_F(FormTest, StartShowsTheFormsStartTexts)
{
    const form::Form form;
    EXPECT_EQ(entriesOf(form.view()),
              pairs(Entering
                    + "a=1; b=1; c=1; aLine=1; bLine=1; cLine=1; statusA=1; statusB=1; statusC=1; "
                      "stepperA=1; stepperB=1; stepperC=1; p=1; q=1; fractionBox=0; fractionB=?; "
                      "fractionC=?; sign=?; x1=?; x2=?; statusRoot=?; statusX1=; statusX2=; "
                      "statusSign=unbekannt; messageBox=0; announcement="));
}

TEST_F(FormTest, SecondSolveAfterRepeatShowsTheSameAsTheFirst)
{
    // Ends at a=2, b=5, c=3, where 25 - 24 = 1 is positive, so the solve writes results over the
    // question marks that the repeat leaves in statusX1 and statusX2. A walk with a negative end
    // would show that difference.
    const std::string walk = "b=7 c=3 a=2 b=5 a=3 a=2 solve";
    form::Form form;
    run(form, walk);
    const Entries first = entriesOf(form.view());
    run(form, "repeat " + walk);
    EXPECT_EQ(entriesOf(form.view()), first);
}

TEST_F(FormTest, NumbersTakeTheDecimalMarkOfTheirEvent)
{
    form::Form form;
    run(form, "b=5 c=2 a=2");
    // The mark changes between the preview, which wrote fractionB as 2,50, and the solve, which
    // must write 2.5000.
    solver::SetDecimalMark('.');
    run(form, "solve");
    const Entries shown = entriesOf(form.view());
    EXPECT_EQ(shown.at("fractionB"), "2.5000");
    // The commas between the parts of the sentence stay. With p = 2.5 and q = 1 the root is that
    // of 1.5625 - 1 = 0.5625, so 0.75, and the solutions are -1.25 + 0.75 and -1.25 - 0.75.
    EXPECT_EQ(shown.at("announcement"),
              "positiv, Wurzelausdruck 0.75, x1 gleich minus 0.50, x2 gleich minus 2.00");
}

TEST(FormConstants, RangesAndMessageBoxTexts)
{
    // Compared as one text and not through entriesOf, so the order of the lines and the last
    // newline count as well. With a at least 1, the division of b and c by it never meets zero.
    EXPECT_EQ(form::ConstantLines(),
              "minA\t1\nmaxA\t100\nminB\t0\nmaxB\t100\nminC\t0\nmaxC\t100\n"
              "messageTitle\tmit diesen Werten keine weitere Operation möglich\n"
              "messageText\tbei negativer Diskriminante hat die Gleichung keine reelle Lösung\n");
}

// Every field has a key of its own, by which the page finds its element,
// and a control of its own, as the window and the page's build read them
// from the table of places.
TEST(FormLines, EveryFieldHasItsOwnKeyAndControl)
{
    // Stores views, not copies, so the text behind KeyOf has to outlive the loop that fills the
    // map.
    std::map<std::string_view, int> keys;
    std::map<std::string, int> controls;
    for (const auto &[key, control] : entriesOf(form::FieldLines())) {
        EXPECT_FALSE(control.empty()) << key;
        EXPECT_TRUE(controls.emplace(control, 0).second) << "shown twice: " << control;
    }
    // Walks the fields by number, which needs them to run from 0 to FieldCount - 1 without a gap.
    for (int i = 0; i < form::FieldCount; ++i) {
        const std::string_view key = form::KeyOf(form::Field(i));
        EXPECT_FALSE(key.empty()) << i;
        EXPECT_TRUE(keys.emplace(key, i).second) << key;
    }
    // A field missing from FieldLines would pass the first loop unnoticed; the count catches it.
    EXPECT_EQ(controls.size(), std::size_t(form::FieldCount));
    EXPECT_EQ(entriesOf(form::FieldLines()).at("statusSign"), "StatusBar1.panel.13");
}

} // namespace
