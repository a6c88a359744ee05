// The page-parameters page: checking the two sizes, their colours and
// clamping, the refusals of RETURN, and the validity kept for the whole run.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/ui_fixture.h"
#include "ui/pageparams.h"

namespace {
const QColor RED(255, 0, 0);
const QColor BLACK(0, 0, 0);

QColor textColour(QLineEdit* box) { return box->palette().color(QPalette::Text); }

// setText does not move the focus, so no exit event follows it and both exit handlers are called
// by hand, each right after its own text is set.
void enter(TFpageparams& page, const std::string& width, const std::string& height)
{
    page.edWidth->setText(QString::fromStdString(width));
    page.edWidthExit();
    page.edHeight->setText(QString::fromStdString(height));
    page.edHeightExit();
}
}  // namespace

class PageParams : public UiTest {};

TEST_F(PageParams, SizesAreCheckedClampedAndLaidOut)
{
    // One pair of entries with its expected outcome. The half sizes are compared only where
    // message is empty, so refused rows carry 0 there.
    struct Case {
        const char* width;
        const char* height;
        bool widthValid, heightValid;
        double storedWidth, storedHeight;  // 0: unchanged from the start value 0
        const char* message;               // on RETURN; "" when the page closes
        int halfWidth, halfHeight;         // of the screen frame, when it closes
    };
    // Accepted widths end between 6 and 18 and heights between 4 and 12: 25 x 2 becomes 18 x 4,
    // and -5 x 100 becomes 6 x 12. A leading point or leading zeros are accepted; exponents,
    // commas, blanks and lone signs are refused. The half heights follow 14.5 per unit, so 6 gives
    // 87 and 7 gives 101.5, rounded to 102.
    const Case cases[] = {
        {"25", "2", true, true, 18, 4, "", 255, 58},
        {"9", "3.75", true, true, 9, 4, "", 128, 58},  // the page raises 3.75 to 4
        {"9", "6", true, true, 9, 6, "", 128, 87},
        {"6", "12", true, true, 6, 12, "", 85, 174},
        {"-5", "100", true, true, 6, 12, "", 85, 174},
        {".5", "007", true, true, 6, 7, "", 85, 102},
        {"12a", "6", false, true, 0, 6, "You must enter a valid number for the width!", 0, 0},
        {"9", "x", true, false, 9, 0, "You must enter a valid numbers for the height!", 0, 0},
        {"", "", false, false, 0, 0, "You must enter valid numbers for the width and the height!", 0, 0},
        {"-", ".", false, false, 0, 0, "You must enter valid numbers for the width and the height!", 0, 0},
        {"1e3", "9,5", false, false, 0, 0, "You must enter valid numbers for the width and the height!", 0, 0},
        {" 9", "6 ", false, false, 0, 0, "You must enter valid numbers for the width and the height!", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // Each row has its own session, so a size stored by one row cannot pass for the result of
        // the next and the start value 0 holds.
        auto fresh = std::make_unique<SESSION>();
        SESSION& s = *fresh;
        STARTSESSION(s);
        host.clear();
        TFpageparams page(s, host);
        // The page must be visible before RETURN, or the later check that it has closed would hold
        // without any closing.
        page.show();
        enter(page, c.width, c.height);
        EXPECT_EQ(s.VALIDWDT, c.widthValid);
        EXPECT_EQ(s.VALIDHGT, c.heightValid);
        EXPECT_EQ(textColour(page.edWidth), c.widthValid ? BLACK : RED);
        EXPECT_EQ(textColour(page.edHeight), c.heightValid ? BLACK : RED);
        // Compared before RETURN and on refused rows too: "12a" must leave 0, while 9 is stored
        // although the height beside it is "x".
        EXPECT_DOUBLE_EQ(s.BOXWIDTH, c.storedWidth);
        page.BtnRETURNClick();
        if (*c.message) {
            EXPECT_EQ(host.messages(), std::vector<std::string>{c.message});
            EXPECT_TRUE(page.isVisible());
            EXPECT_TRUE(s.NOPAGEPARAMETERS);
        } else {
            EXPECT_TRUE(host.messages().empty());
            EXPECT_FALSE(page.isVisible());
            EXPECT_FALSE(s.NOPAGEPARAMETERS);
            EXPECT_DOUBLE_EQ(s.BOXHEIGHT, c.storedHeight);
            // The frame is centred on (450, 340). For 9 x 6 it runs from 322 to 578 across and
            // from 253 to 427 down.
            EXPECT_EQ(s.SCREENBOX.X1, 450 - c.halfWidth);
            EXPECT_EQ(s.SCREENBOX.X2, 450 + c.halfWidth);
            EXPECT_EQ(s.SCREENBOX.Y1, 340 - c.halfHeight);
            EXPECT_EQ(s.SCREENBOX.Y2, 340 + c.halfHeight);
        }
    }
}

TEST_F(PageParams, PrintedFrameOfNineBySix)
{
    TFpageparams page(S, host);
    enter(page, "9", "6");
    page.BtnRETURNClick();
    // The printed frame has its own scale: its height for 6 is 170, while the screen frame is 2 *
    // 87 = 174 high.
    EXPECT_EQ(S.POSTBOX.X2, 256);
    EXPECT_EQ(S.POSTBOX.Y2, 170);
}

TEST_F(PageParams, InvalidEntryKeepsTheEarlierSizeAndValidityOutlivesTheSession)
{
    {
        TFpageparams page(S, host);
        enter(page, "10", "5");
        page.edWidth->setText("abc");
        page.edWidthExit();
        EXPECT_EQ(textColour(page.edWidth), RED);
        EXPECT_FALSE(S.VALIDWDT);
        EXPECT_DOUBLE_EQ(S.BOXWIDTH, 10);  // not changed by the bad entry
        page.edWidth->setText("10.5");
        page.edWidthExit();
        EXPECT_EQ(textColour(page.edWidth), BLACK);
        page.BtnRETURNClick();
    }
    STARTSESSION(S);
    // Without this check the final EXPECT_FALSE could pass on the flag left by the first page, and
    // the second RETURN would prove nothing.
    ASSERT_TRUE(S.NOPAGEPARAMETERS);
    // A new opening of the page, RETURN at once: the sizes of the earlier entry.
    host.onPage["TFpageparams"] = [](QDialog& d) { static_cast<TFpageparams&>(d).BtnRETURNClick(); };
    TFpageparams again(S, host);
    host.showPage(again);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_FALSE(S.NOPAGEPARAMETERS);
    EXPECT_DOUBLE_EQ(S.BOXWIDTH, 10.5);
    EXPECT_DOUBLE_EQ(S.BOXHEIGHT, 5);
}

TEST_F(PageParams, LeavingTheBoxRunsTheCheck)
{
    TFpageparams page(S, host);
    page.show();
    // Qt gives the keyboard focus only to widgets of the active window, so without this the focus
    // change below would not reach the box.
    QApplication::setActiveWindow(&page);
    page.edHeight->setFocus();
    QTest::keyClicks(page.edHeight, "7");
    page.edWidth->setFocus(Qt::TabFocusReason);  // the focus moves on within the page
    EXPECT_TRUE(S.VALIDHGT);
    EXPECT_DOUBLE_EQ(S.BOXHEIGHT, 7);
}

TEST_F(PageParams, PostScriptChoicesAreRecorded)
{
    TFpageparams page(S, host);
    EXPECT_FALSE(page.RadioBtnEPS->isEnabled());
    EXPECT_FALSE(page.RadioBtnTextures->isEnabled());
    page.CheckBxPostScript->setChecked(true);
    EXPECT_TRUE(S.PSPICT);
    EXPECT_TRUE(page.RadioBtnEPS->isEnabled());
    EXPECT_TRUE(page.RadioBtnTextures->isEnabled());
    page.RadioBtnTextures->setChecked(true);
    EXPECT_TRUE(S.TEXFORMAT);
    // The two buttons exclude each other, so choosing this one unchecks Textures and must also
    // take TEXFORMAT back.
    page.RadioBtnEPS->setChecked(true);
    EXPECT_FALSE(S.TEXFORMAT);
    page.CheckBxPostScript->setChecked(false);
    EXPECT_FALSE(S.PSPICT);
    EXPECT_FALSE(page.RadioBtnEPS->isEnabled());
}
