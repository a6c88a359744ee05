// The save-and-exit page: the list built from the flags, the letters, the
// files written, a failed save, and ending the program.
#include <cerrno>
#include <cstring>

#include <QListWidget>
#include <QTest>

#include "tests/ui/ui_fixture.h"
#include "ui/saveandexit.h"

namespace {
// Counts CR LF pairs, so text after the last pair is not counted: "1\r\n2\r\n" gives 2. Stepping
// by two moves past the pair just found.
int lineCount(const std::string& text)
{
    int n = 0;
    for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++n;
    return n;
}
}  // namespace

class SaveAndExit : public UiTest {
protected:
    ScratchFiles files;

    // Every series a different length and first value, so a file tells which
    // record and which series were written.
    void fillSeries()
    {
        // The series run upwards in steps of one, so the first value names the series and the
        // number of lines names the record that supplied the length.
        auto fill = [](LONGVECTOR& v, RBOX& box, int n, double first) {
            for (int t = 0; t < n; ++t) v[t] = first + t;
            box.NOPUNCT = n;
        };
        fill(S.DATAVECTOR, S.DATABOX, 6, 100);
        fill(S.TRENDVECTOR, S.TRENDBOX, 4, 200);
        fill(S.RESIDUEVEC, S.RESIDUEBOX, 5, 300);
        // The page takes the Fourier residuals from PLOTVECTOR, with their length in a record of
        // their own.
        fill(S.PLOTVECTOR, S.FOURIERRESBOX, 3, 400);
        fill(S.SEASONVEC, S.SEASONBOX, 2, 500);
    }
    // One flag for each of the six items the list can offer.
    void setAllFlags(bool on)
    {
        S.THEREISDATA = S.WEHAVEATRENDCYCLE = S.WEHAVETRENDRESIDUALS = S.WEHAVEFOURIERRESIDUALS =
            S.WEHAVESEASONALCOMPONENT = S.WEHAVEDEASONALISEDDATA = on;
    }
};

TEST_F(SaveAndExit, ListShowsTheAvailableItemsEachFollowedByAnEmptyRow)
{
    {
        // Each block opens a new page after setting the flags, as the list is built from them.
        S.THEREISDATA = true;
        TFsaveandexit page(S, host);
        page.show();
        EXPECT_EQ(listRows(page.SaveList), (std::vector<std::string>{"(d) Save the data to a file", ""}));
    }
    {
        setAllFlags(true);
        TFsaveandexit page(S, host);
        page.show();
        EXPECT_EQ(listRows(page.SaveList),
                  (std::vector<std::string>{"(d) Save the data to a file", "", "(t) Save the trend to a file", "",
                                            "(r) Save the trend residuals to a file", "",
                                            "(f) Save the Fourier residuals to a file", "",
                                            "(s) Save the seasonal component to a file", "",
                                            "(a) Save the seasonally-adjusted data to a file", ""}));
    }
    {
        setAllFlags(false);
        // Set in the opposite order to the list, whose order is fixed by the page and not by when
        // a result was made.
        S.WEHAVESEASONALCOMPONENT = true;
        S.WEHAVEFOURIERRESIDUALS = true;
        TFsaveandexit page(S, host);
        page.show();
        EXPECT_EQ(listRows(page.SaveList), (std::vector<std::string>{"(f) Save the Fourier residuals to a file", "",
                                                                     "(s) Save the seasonal component to a file", ""}));
    }
}

TEST_F(SaveAndExit, ListRowsAndLettersWriteTheirSeries)
{
    fillSeries();
    setAllFlags(true);
    struct Case {
        int row;  // clicked row, or -1 to type the letter
        char letter;
        int lines;  // NOPUNCT of the record written
        const char* firstLine;
    };
    // The empty row after each item puts the items on the even rows, 0 to 10. The letters are
    // given in both cases, since the page must accept either.
    const Case cases[] = {
        {0, 0, 6, "100.0000"},    {2, 0, 4, "200.0000"},    {4, 0, 5, "300.0000"},    {6, 0, 3, "400.0000"},
        {8, 0, 2, "500.0000"},    {10, 0, 4, "200.0000"},   {-1, 'd', 6, "100.0000"}, {-1, 'T', 6, "200.0000"},
        {-1, 'r', 5, "300.0000"}, {-1, 'F', 3, "400.0000"}, {-1, 's', 2, "500.0000"}, {-1, 'A', 6, "200.0000"},
    };
    TFsaveandexit page(S, host);
    page.show();
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row >= 0 ? "row " + std::to_string(c.row) : std::string("letter ") + c.letter);
        // A new name for each case, so one that writes nothing cannot pass on the file of an
        // earlier one.
        const std::string name = "out" + std::to_string(k++) + ".txt";
        host.clear();
        // The host answers the save dialog from this queue, so the path must be there before the
        // click or the key.
        host.saveFiles.push_back(files.path(name));
        if (c.row >= 0)
            page.SaveListClick(c.row);
        else
            page.FormKeyPress(c.letter);
        EXPECT_TRUE(host.messages().empty());
        const std::string text = files.read(name);
        EXPECT_EQ(lineCount(text), c.lines);
        // The first line ends at the carriage return. Values are written with four decimals, so
        // 100 appears as 100.0000.
        EXPECT_EQ(text.substr(0, text.find('\r')), c.firstLine);
    }
}

TEST_F(SaveAndExit, UnavailableItemsEmptyRowsAndOtherKeysDoNothing)
{
    fillSeries();
    S.THEREISDATA = true;  // after a read only
    TFsaveandexit page(S, host);
    page.show();
    // The first five letters belong to items whose flags are not set, and the last two to no item
    // at all.
    for (char key : {'t', 'r', 'f', 's', 'a', 'x', '1'}) page.FormKeyPress(key);
    page.SaveListClick(1);  // the empty row
    page.SaveListClick(7);  // past the end
    // The flag is cleared while the row is still on show, so availability must be tested at the
    // click and not only when the list is built.
    S.THEREISDATA = false;  // no longer available when clicked
    page.SaveListClick(0);
    // No event at all: a refused choice must not even open the save dialog.
    EXPECT_TRUE(host.events.empty());

    // A typed key reaches the page whatever has the focus; a cancelled dialog writes nothing.
    S.THEREISDATA = true;
    // An empty optional stands for the user cancelling the dialog.
    host.saveFiles.push_back(std::nullopt);
    // Sent to the list and not to the page, so the key must find its way up to the page's handler.
    QTest::keyClick(page.SaveList, 'd');
    EXPECT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].kind, HostEvent::Kind::SaveFile);
}

TEST_F(SaveAndExit, AFailedSaveShowsTheSystemReasonAndKeepsTheSession)
{
    fillSeries();
    S.THEREISDATA = true;
    TFsaveandexit page(S, host);
    page.show();
    // The folder does not exist, so opening the file fails with ENOENT, and the message must be
    // the system's own text for that error.
    host.saveFiles.push_back(files.path("no-such-folder/out.txt"));
    page.SaveListClick(0);
    EXPECT_EQ(host.messages(), std::vector<std::string>{std::strerror(ENOENT)});
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(S.THEREISDATA);
    EXPECT_EQ(S.DATABOX.NOPUNCT, 6);
    // The last of the six values, 100 + 5, shows that the series was left whole.
    EXPECT_EQ(S.DATAVECTOR[5], 105.0);
}

TEST_F(SaveAndExit, CloseEndsTheProgramAndReturnClosesThePage)
{
    int ends = 0;
    // Replaces the ending of the program by a counter, since a real exit would stop the test run.
    setProgramEnd([&] { ++ends; });
    S.WEHAVEATRENDCYCLE = true;  // unsaved work does not hold it back
    TFsaveandexit page(S, host);
    page.show();
    page.BtnCLOSEClick();
    // Takes the counter out again before the local variable it refers to goes out of scope.
    setProgramEnd({});
    EXPECT_EQ(ends, 1);
    // No question or warning was shown on the way out, although a trend had not been saved.
    EXPECT_TRUE(host.events.empty());
    page.BtnRETURNClick();
    EXPECT_FALSE(page.isVisible());
}
