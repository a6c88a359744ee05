// The transforms as the page and the command-line tool apply them: a mean or
// a difference beyond the range of doubles is refused with its message, and
// the series, its record, its name and its marks stay as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "numerics/databox.h"
#include "steps/transformsteps.h"
#include "tests/support/scripted_host.h"

namespace {

class TransformSteps : public ::testing::Test {
protected:
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedHost host;

    void setSeries(const std::vector<double>& values)
    {
        for (std::size_t t = 0; t < values.size(); ++t) S.DATAVECTOR[static_cast<int>(t)] = values[t];
        S.DATABOX.NOPUNCT = static_cast<int>(values.size());
        MAKEDATABOX(S.DATABOX, S.DATAVECTOR);
        S.THEREISDATA = true;
        S.DATANAME = "gdp";
    }
    std::vector<double> series() const
    {
        std::vector<double> out;
        for (int t = 0; t < S.DATABOX.NOPUNCT; ++t) out.push_back(S.DATAVECTOR[t]);
        return out;
    }
};

TEST_F(TransformSteps, AMeanBeyondTheDoublesIsRefusedAndNothingChanges)
{
    // The sum of the two values is beyond the largest double.
    const std::vector<double> big = {1.5e308, 1.6e308};
    setSeries(big);
    EXPECT_FALSE(TRANSFORMTHEDATA(S, host, TRANSFORMITEM::SUBTRACTMEAN));
    EXPECT_EQ(
        host.messages(),
        std::vector<std::string>{"The mean of the data would exceed the range of the numbers; the data are unchanged"});
    EXPECT_EQ(series(), big);
    EXPECT_FALSE(S.MEANADJUSTEDDATA);
    EXPECT_EQ(S.DATANAME, "gdp");
}

TEST_F(TransformSteps, DifferencesBeyondTheDoublesAreRefusedAndNothingChanges)
{
    const char* const refused =
        "The differences of the data would exceed the range of the numbers; the data are unchanged";
    // First differences: 1e308 - (-1e308) is beyond the largest double.
    const std::vector<double> wide = {-1e308, 1e308, 0};
    setSeries(wide);
    EXPECT_FALSE(TRANSFORMTHEDATA(S, host, TRANSFORMITEM::TAKEDIFFERENCES));
    EXPECT_EQ(host.messages(), std::vector<std::string>{refused});
    EXPECT_EQ(series(), wide);
    EXPECT_EQ(S.DATABOX.NOPUNCT, 3);
    EXPECT_EQ(S.DATABOX.DIFFORDER, 0);
    EXPECT_EQ(S.DATANAME, "gdp");

    // Second differences, asked for after first ones that fit.
    host.clear();
    setSeries({0, 1.7e308, 0});  // first differences 1.7e308, -1.7e308
    ASSERT_TRUE(TRANSFORMTHEDATA(S, host, TRANSFORMITEM::TAKEDIFFERENCES));
    const std::vector<double> first = series();
    EXPECT_EQ(first, (std::vector<double>{1.7e308, -1.7e308}));
    host.clear();
    host.answers = {true};
    EXPECT_FALSE(TRANSFORMTHEDATA(S, host, TRANSFORMITEM::TAKEDIFFERENCES));
    EXPECT_EQ(host.messages(), std::vector<std::string>{refused});
    EXPECT_EQ(series(), first);
    EXPECT_EQ(S.DATABOX.DIFFORDER, 1);
    EXPECT_EQ(S.DATANAME, "the first differences of gdp");
}

TEST_F(TransformSteps, TransformsThatFitStillTellWhatTheyDid)
{
    setSeries({1, 2, 3, 6});
    EXPECT_TRUE(TRANSFORMTHEDATA(S, host, TRANSFORMITEM::SUBTRACTMEAN));
    EXPECT_EQ(series(), (std::vector<double>{-2, -1, 0, 3}));
    EXPECT_TRUE(TRANSFORMTHEDATA(S, host, TRANSFORMITEM::TAKEDIFFERENCES));
    EXPECT_EQ(series(), (std::vector<double>{1, 1, 3}));
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"The data are now mean-adlusted",
                                                         "You have taken first differences of the data"}));
    EXPECT_EQ(S.DATANAME, "the first differences of gdp");
}

}  // namespace
