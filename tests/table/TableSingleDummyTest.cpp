/*
 * Plays one whole board with a card-play library in place of the fixture's solver. It checks that
 * the hand ends in the bid contract with no engine error, no program end and no message mentioning
 * an error. The fixture class first runs the normal Build, then rebuilds the table around the
 * library and scripts the bidder's calls.
 */
#include "TableFixture.h"
#include "cards/CallText.h"
#include "support/Sanitizer.h"
#include "table/SdsSolverLibrary.h"

namespace corvane::testing {
namespace {

// The computer plays all four seats with the library's own card play.
class TableSingleDummyTest : public TableTest {
protected:
    // Passed to the table by reference in BuildWithLibrary, so it must outlive the table.
    SdsSolverLibrary library;

    void BuildWithLibrary() {
        options.HandsPlayed = 0;
        options.PlayLevel = 0;  // the fewest samples per card
        Build();
        // Replaces the table made by Build, so that card play goes through the library.
        table = std::make_unique<TableController>(view, bidder, library, files, dealing, options);
        // The scripted calls are a pass and then one heart, which the test expects to be the final
        // contract.
        bidder.Original = {Pass, CallFromText("1H")};
    }
};

TEST_F(TableSingleDummyTest, AWholeHandPlaysThroughTheLibraryWithoutErrors) {
    // The whole-hand run is skipped in sanitizer builds.
    CORVANE_SKIP_FULL_TABLES_UNDER_SANITIZERS();
    BuildWithLibrary();
    // One call plays board 1 to its end, as the phase check right after shows.
    table->GoToBoard(1);
    EXPECT_EQ(S().Phase, PhaseHandOver);
    EXPECT_EQ(S().Contract, CallFromText("1H"));
    EXPECT_FALSE(S().EngineError);
    EXPECT_FALSE(view.ProgramEnded);
    for (const std::string& m : view.Messages) {
        EXPECT_EQ(m.find("error"), std::string::npos) << m;
        EXPECT_NE(m, "BestCard = 0");
    }
}

}  // namespace
}  // namespace corvane::testing
