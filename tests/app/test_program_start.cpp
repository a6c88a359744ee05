// The desktop program itself: it starts, shows its start page and ends
// cleanly; without a display it explains itself instead of failing.
#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
struct ProgramRun {
    int exitCode;
    QProcess::ExitStatus status;
    std::string errors;
};

// Both waits are EXPECTs, so a program that doesn't start or hangs marks the test failed but the
// helper still returns; QProcess's destructor then kills whatever is still running.
ProgramRun runProgram(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TRENDEX_APP_PATH), args);
    EXPECT_TRUE(p.waitForStarted(30000));
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.exitStatus(), p.readAllStandardError().toStdString()};
}
}  // namespace

TEST(ProgramStart, StartsAndEndsCleanly)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProgramRun run = runProgram(env, {QStringLiteral("--quit-after-start")});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(ProgramStart, WithoutADisplayPointsToTheCommandLineTool)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The environment is copied from the machine running the tests, so an inherited display or
    // platform choice would let the program open its window and, without the quit option, run
    // until the 60 second wait gives up.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(name));
    const ProgramRun run = runProgram(env, {});
    // NormalExit with code 1 tells a deliberate refusal from a crash.
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("trendex-cli"), std::string::npos) << run.errors;
}
