// The transforms page: each item's checks, messages and effect on the series
// and its name, and the refusals that leave the series as it was.
#include <cmath>

#include <QListWidget>

#include "numerics/databox.h"
#include "steps/transformsteps.h"
#include "tests/ui/ui_fixture.h"
#include "ui/datatransforms.h"
#include "ui/getdata.h"

namespace {
const char* const ASKSECOND =
    "You have already taken first differences of the data, Do you wish to take second differences?";
}

class Transforms : public UiTest {
protected:
    TFdatatransforms page{S, host};

    // Loads a fresh series under the name gdp. LOGSTAKEN, MEANADJUSTEDDATA and BADELEMENTS are not
    // reset, so they carry over when a test calls this twice.
    void setSeries(std::initializer_list<double> values)
    {
        int t = 0;
        for (double v : values) S.DATAVECTOR[t++] = v;
        S.DATABOX.NOPUNCT = t;
        MAKEDATABOX(S.DATABOX, S.DATAVECTOR);
        S.THEREISDATA = true;
        S.DATANAME = "gdp";
    }
    std::vector<double> series() const
    {
        std::vector<double> out;
        // Stops at NOPUNCT, so values left in DATAVECTOR beyond a shortened series are not
        // compared.
        for (int t = 0; t < S.DATABOX.NOPUNCT; ++t) out.push_back(S.DATAVECTOR[t]);
        return out;
    }
};

TEST_F(Transforms, EveryItemNeedsData)
{
    // Items sit on the even rows with an empty line between them: four items and three gaps make
    // the seven rows counted below.
    for (int row : {0, 2, 4, 6}) {
        host.clear();
        page.TransformListClick(row);
        EXPECT_EQ(host.messages(), std::vector<std::string>{" There are no data"});
    }
    host.clear();
    // Odd rows up to 5 are the gaps, 7 is past the end and -1 is no row; none of them may even
    // complain about missing data.
    for (int row : {1, 3, 5, 7, -1}) page.TransformListClick(row);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(page.TransformList->count(), 7);
    EXPECT_EQ(page.TransformList->item(6)->text().toStdString(), "4. Take Anti-logarithms");
}

TEST_F(Transforms, TheMeanIsSubtractedOnce)
{
    // The mean is 12 / 4 = 3, which gives -2, -1, 0 and 3.
    setSeries({1, 2, 3, 6});
    page.TransformListClick(0);
    EXPECT_EQ(series(), (std::vector<double>{-2, -1, 0, 3}));
    EXPECT_TRUE(S.MEANADJUSTEDDATA);
    // The adjusted values already have mean zero, so subtracting again would not change them; only
    // the message shows that the second click was refused.
    page.TransformListClick(0);
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"The data are now mean-adlusted", "you have already mean-adjusted the data"}));
    EXPECT_EQ(series(), (std::vector<double>{-2, -1, 0, 3}));
    EXPECT_EQ(S.DATANAME, "gdp");
}

TEST_F(Transforms, DifferencesFirstThenSecondOnYesThenNoMore)
{
    // Squares have first differences 3, 5, 7, 9 and constant second differences 2, 2, 2; each
    // differencing drops one point.
    setSeries({1, 4, 9, 16, 25});
    page.TransformListClick(2);
    EXPECT_EQ(series(), (std::vector<double>{3, 5, 7, 9}));
    EXPECT_EQ(S.DATANAME, "the first differences of gdp");

    host.answers = {false};  // No: nothing happens
    page.TransformListClick(2);
    EXPECT_EQ(S.DATABOX.NOPUNCT, 4);

    host.answers = {true};
    page.TransformListClick(2);
    EXPECT_EQ(series(), (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(S.DATABOX.DIFFORDER, 2);
    EXPECT_EQ(S.DATANAME, "the second differences of the first differences of gdp");

    // No answer is queued for this click, so the page must refuse without asking.
    page.TransformListClick(2);
    EXPECT_EQ(S.DATABOX.NOPUNCT, 3);
    // Read from events because messages() leaves questions out. The question appears twice, for
    // the No and for the Yes; the differencing done on Yes adds no message of its own.
    std::vector<std::string> shown;
    for (const auto& e : host.events) shown.push_back(e.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"You have taken first differences of the data", ASKSECOND, ASKSECOND,
                                               "You have already taken second differences of the data"}));
}

TEST_F(Transforms, DifferencesOfASinglePointAreRefused)
{
    // One point: refused outright. Two points: the first differences leave
    // one, and the second differences are refused without asking.
    setSeries({7});
    // Differencing one point would leave an empty series.
    page.TransformListClick(2);
    EXPECT_EQ(host.messages(), std::vector<std::string>{MSGTOOSHORTTODIFFER});
    EXPECT_EQ(series(), std::vector<double>{7});
    EXPECT_EQ(S.DATABOX.DIFFORDER, 0);
    EXPECT_EQ(S.DATANAME, "gdp");

    // The first click leaves the single value 10 - 7 = 3, which is again too short to difference.
    setSeries({7, 10});
    host.clear();
    page.TransformListClick(2);
    page.TransformListClick(2);  // no answer queued: a question would fail the test
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"You have taken first differences of the data", MSGTOOSHORTTODIFFER}));
    EXPECT_EQ(series(), std::vector<double>{3});
    EXPECT_EQ(S.DATABOX.DIFFORDER, 1);
    EXPECT_EQ(S.DATANAME, "the first differences of gdp");
}

TEST_F(Transforms, LogarithmsAndTheirRefusals)
{
    // A zero at the third value: nothing changes.
    setSeries({1, 2, 0, 4});
    page.TransformListClick(4);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{"The data contains elements with values which are zero or negative. The "
                                       "operation of taking logarithms of the data has been aborted"});
    EXPECT_EQ(series(), (std::vector<double>{1, 2, 0, 4}));
    EXPECT_TRUE(S.BADELEMENTS);
    EXPECT_FALSE(S.LOGSTAKEN);
    EXPECT_EQ(S.DATANAME, "gdp");

    // Positive values: logarithms, then refused a second time; the
    // anti-logarithms restore the values but not the name.
    setSeries({1, 2, 8});
    // BADELEMENTS is still set from the refusal above and must not block a series of positive
    // values.
    host.clear();
    page.TransformListClick(4);
    EXPECT_NEAR(S.DATAVECTOR[2], std::log(8.0), 1e-15);
    EXPECT_EQ(S.DATANAME, "the logarithms of gdp");
    page.TransformListClick(4);
    page.TransformListClick(6);
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"The original data have been replaced by their logrithms",
                                                         "You have already taken logarithms of the data",
                                                         "The anti-logarithms of the data have been taken"}));
    EXPECT_FALSE(S.LOGSTAKEN);
    // Taking the logarithm and then the exponential rounds twice, so the restored values are
    // compared with a tolerance, not exactly.
    EXPECT_NEAR(S.DATAVECTOR[1], 2, 1e-14);
    EXPECT_NEAR(S.DATAVECTOR[2], 8, 1e-14);
    EXPECT_EQ(S.DATANAME, "the logarithms of gdp");
}

TEST_F(Transforms, AntiLogarithmsThatWouldOverflowAreRefused)
{
    // The largest double is about 1.8e308, whose natural logarithm is about 709.78, so exp(800)
    // overflows. The one bad value must leave its neighbours untouched too.
    setSeries({1, 800, 2});
    S.LOGSTAKEN = true;
    page.TransformListClick(6);
    EXPECT_EQ(host.messages(), std::vector<std::string>{MSGANTILOGOVERFLOW});
    EXPECT_EQ(series(), (std::vector<double>{1, 800, 2}));
    EXPECT_TRUE(S.LOGSTAKEN);

    // Just below the limit all is well and every value is finite.
    setSeries({1, 709, 2});
    // LOGSTAKEN is still set, since the refusal kept it and setSeries does not touch it. exp(709)
    // is about 8.2e307, which still fits.
    page.TransformListClick(6);
    EXPECT_TRUE(std::isfinite(S.DATAVECTOR[1]));
    EXPECT_TRUE(std::isfinite(S.DATABOX.YMAX));
}

TEST_F(Transforms, TheGetTheDataMenuOpensThePage)
{
    setSeries({2, 4});
    // Stands in for the user while the page is open, so it must be set before the menu click. The
    // cast relies on the key naming the dialog's real class.
    host.onPage["TFdatatransforms"] = [](QDialog& d) { static_cast<TFdatatransforms&>(d).TransformListClick(0); };
    TFgetdata menu(S, host);
    menu.ListDataClick(4);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFdatatransforms"});
    // The mean of 2 and 4 is 3, so the page opened from the menu changed the same session.
    EXPECT_EQ(series(), (std::vector<double>{-1, 1}));
}
