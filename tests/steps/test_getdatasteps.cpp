// Reading a series through the read-the-data dialog, as the get-the-data
// menu and trendex-cli do it, and the dialog's checks of its year box.
#include <gtest/gtest.h>

#include <memory>

#include "steps/datecheck.h"
#include "steps/getdatasteps.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_host.h"

namespace {

class ReadSteps : public ::testing::Test {
protected:
    ScratchDir files;
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedHost host;

    ReadSteps()
    {
        STARTSESSION(S);
        S.NOPAGEPARAMETERS = false;
    }
    // The read-the-data dialog answered as a user would: a frequency, the
    // date texts, RETURN; the count shown is kept.
    void answerDialog(int frequency, const std::string& year, const std::string& part, std::int32_t* shown = nullptr)
    {
        host.onPageRequest = [this, frequency, year, part, shown](SESSION& s, const PAGEREQUEST& request) {
            if (shown != nullptr) *shown = request.shownCount;
            s.DATABOX.DATAFREQUENCY = frequency;
            s.DATANAME = "described";
            return CHECKSTARTDATE(s, host, year, part);
        };
    }
};

}  // namespace

TEST_F(ReadSteps, AReadOpensTheDialogAndMarksTheSeries)
{
    host.openFiles.push_back(files.write("q.txt", "1\n2\n3\n"));
    answerDialog(QUARTERLY, "1990", "q2");
    const READSTEP step = READTHEDATA(S, host);
    EXPECT_EQ(step.outcome, READOUTCOME::STORED);
    EXPECT_TRUE(step.described);
    EXPECT_EQ(step.read.points, 3);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFreaddata"});
    EXPECT_EQ(host.events[0].text, "Data files|*.txt *.csv *.tsv *.dat|All files|*");
    EXPECT_TRUE(S.THEREISDATA);
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, QUARTERLY);
    EXPECT_EQ(S.STARTDATE.QUARTINT, 2);
    EXPECT_EQ(S.DATANAME, "described");
}

TEST_F(ReadSteps, RefusalsAndEmptyReads)
{
    // No page parameters: nothing is asked.
    S.NOPAGEPARAMETERS = true;
    EXPECT_EQ(READTHEDATA(S, host).outcome, READOUTCOME::NOPAGEPARAMETERS);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{"There are no page parameters. These are required before the data can be read"});
    S.NOPAGEPARAMETERS = false;

    // Cancelled, then refused by the reader: no dialog.
    host.clear();
    host.openFiles = {std::nullopt, files.path("missing.txt")};
    EXPECT_EQ(READTHEDATA(S, host).outcome, READOUTCOME::CANCELLED);
    EXPECT_EQ(READTHEDATA(S, host).outcome, READOUTCOME::REFUSED);
    EXPECT_TRUE(host.pages().empty());
    EXPECT_FALSE(S.THEREISDATA);

    // A read that stores nothing shows 0 and keeps the description held before.
    S.DATANAME = "kept";
    S.DATABOX.DATAFREQUENCY = MONTHLY;
    std::int32_t shown = -1;
    answerDialog(ANNUAL, "1990", "", &shown);
    host.clear();
    host.openFiles = {files.write("empty.txt", "")};
    const READSTEP step = READTHEDATA(S, host);
    EXPECT_EQ(step.outcome, READOUTCOME::NOTHINGSTORED);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFreaddata"});
    EXPECT_EQ(S.DATANAME, "kept");
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, MONTHLY);
    EXPECT_FALSE(S.THEREISDATA);
}

TEST(ReadDialogChecks, TheYearBoxTakesDigitsOnlyHoweverTheTextArrives)
{
    ScriptedHost host;
    for (char key : {'0', '9', char(8), char(0)}) EXPECT_TRUE(keyPasses(host, yearKeys, key));
    for (char key : {'a', '-', ' ', '.', char(22)}) EXPECT_FALSE(keyPasses(host, yearKeys, key)) << int(key);
    EXPECT_TRUE(CHECKYEARTEXT(host, "1984"));
    EXPECT_TRUE(CHECKYEARTEXT(host, ""));
    for (const char* pasted : {"19a4", "-1990", " 1990", "+1990", "1990\n"}) EXPECT_FALSE(CHECKYEARTEXT(host, pasted));
    EXPECT_EQ(host.messages(), std::vector<std::string>(10, MSGNUMERICONLY));

    // RETURN refuses such a year with the same message, and still checks the
    // quarter.
    auto S = std::make_unique<SESSION>();
    S->DATABOX.DATAFREQUENCY = QUARTERLY;
    S->STARTDATE.YEARINT = 7;
    host.clear();
    EXPECT_FALSE(CHECKSTARTDATE(*S, host, "19x4", "Q5"));
    EXPECT_EQ(host.messages(), (std::vector<std::string>{MSGQUARTER, MSGNUMERICONLY}));
    EXPECT_EQ(S->STARTDATE.YEARINT, 7);
    host.clear();
    EXPECT_TRUE(CHECKSTARTDATE(*S, host, "1984", "q3"));
    EXPECT_EQ(S->STARTDATE.YEARINT, 1984);
    EXPECT_EQ(S->STARTDATE.QUARTINT, 3);
    EXPECT_TRUE(host.events.empty());
}
