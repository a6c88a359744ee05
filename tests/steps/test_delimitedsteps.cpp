// A delimited file through the read item: the read-the-data dialog opens
// filled in from the dates and the header, and the save page writes a CSV
// with the dates the session describes.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "steps/datecheck.h"
#include "steps/getdatasteps.h"
#include "steps/savesteps.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_host.h"

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DelimitedSteps : public ::testing::Test {
protected:
    ScratchDir files;
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedHost host;
    std::optional<READDIALOGFILL> seen;

    DelimitedSteps()
    {
        STARTSESSION(S);
        S.NOPAGEPARAMETERS = false;
        // The dialog left by RETURN with what it was filled with.
        host.onPageRequest = [this](SESSION& s, const PAGEREQUEST& request) {
            seen = request.fill;
            if (!request.fill) return false;
            s.DATABOX.DATAFREQUENCY = request.fill->frequency;
            s.DATANAME = request.fill->name;
            return CHECKSTARTDATE(s, host, request.fill->year, request.fill->part);
        };
    }
};

TEST_F(DelimitedSteps, TheDialogOpensFilledInFromTheFile)
{
    struct Case {
        std::string text;
        std::int32_t frequency;
        const char* year;
        const char* part;
        const char* name;
    };
    const Case cases[] = {
        {"observation_date,GDPC1\n1947-04-01,2176.892\n1947-07-01,2172.432\n", QUARTERLY, "1947", "Q2", "GDPC1"},
        {"date,UNRATE\n1947-03,3.9\n1947-04,3.8\n", MONTHLY, "1947", "March", "UNRATE"},
        {"Year,Flow\n1871,1120\n1872,1160\n", ANNUAL, "1871", "", "Flow"},
        {"DATE,DEXUSEU\n2024-01-02,1.0956\n2024-01-03,1.0919\n", OTHER, "", "", "DEXUSEU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.openFiles.push_back(files.write("data.csv", c.text));
        const READSTEP step = READTHEDATA(S, host);
        ASSERT_EQ(step.outcome, READOUTCOME::STORED);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->frequency, c.frequency);
        EXPECT_EQ(seen->year, c.year);
        EXPECT_EQ(seen->part, c.part);
        EXPECT_EQ(seen->name, c.name);
        EXPECT_TRUE(step.described);
        EXPECT_EQ(S.DATANAME, c.name);
        EXPECT_EQ(S.DATABOX.NOPUNCT, 2);
    }
    // A plain file opens the dialog as before, with nothing filled in.
    host.openFiles.push_back(files.write("plain.txt", "1\n2\n"));
    READTHEDATA(S, host);
    EXPECT_FALSE(seen.has_value());
    EXPECT_EQ(S.DATEFORM, 0);
}

TEST_F(DelimitedSteps, TheSavePageWritesCsvWithTheDates)
{
    host.openFiles.push_back(files.write("gdp.csv",
                                         "observation_date,GDPC1\n1947-04-01,2176.892\n"
                                         "1947-07-01,2172.432\n1947-10-01,1e3\n"));
    ASSERT_EQ(READTHEDATA(S, host).outcome, READOUTCOME::STORED);
    const std::string out = files.path("saved.CSV");
    host.saveFiles.push_back(out);
    SAVETHEITEM(S, host, SAVEITEM::DATA, SAVEBY::LIST);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(fileText(out),
              "date,GDPC1\n1947-04-01,2176.8919999999998\n1947-07-01,2172.4319999999998\n1947-10-01,1000\n");

    // Dates typed in the dialog for a plain file: the usual quarter form (the
    // name is the one the series had, which a read leaves to the dialog).
    host.onPageRequest = [this](SESSION& s, const PAGEREQUEST&) {
        s.DATABOX.DATAFREQUENCY = QUARTERLY;
        return CHECKSTARTDATE(s, host, "1990", "q4");
    };
    host.openFiles.push_back(files.write("plain.txt", "1.5\n2.5\n"));
    ASSERT_EQ(READTHEDATA(S, host).outcome, READOUTCOME::STORED);
    const std::string plain = files.path("plain-saved.csv");
    host.saveFiles.push_back(plain);
    SAVETHEITEM(S, host, SAVEITEM::DATA, SAVEBY::LIST);
    EXPECT_EQ(fileText(plain), "date,GDPC1\n1990Q4,1.5\n1991Q1,2.5\n");

    // Any other name keeps the saved-series format.
    const std::string text = files.path("plain-saved.txt");
    host.saveFiles.push_back(text);
    SAVETHEITEM(S, host, SAVEITEM::DATA, SAVEBY::LIST);
    EXPECT_EQ(fileText(text), "1.5000\r\n2.5000\r\n");
}

}  // namespace
