// The FIR filter page: the enabled boxes and labels of each filter button,
// the boxes emptied and the span label's caption, the key filters of the real
// boxes, the advice shown once when a box is entered from another control (and
// not again when the focus comes back as its message box closes), and pasted
// text that is no number.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/ui_fixture.h"
#include "ui/finitefilters.h"

namespace {

class FiniteFilters : public UiTest {
protected:
    TFfinitefilters page{S, host};
    FiniteFilters()
    {
        S.NOPAGEPARAMETERS = false;
        page.show();
        QApplication::setActiveWindow(&page);
    }
};

const char* const HENDERSONADVICE = "The span of the Henderson filter  must be 5, 7, 13 or 23";

}  // namespace

TEST_F(FiniteFilters, FilterButtonsSetTheBoxes)
{
    // At first no button is checked and every box is enabled.
    for (const QRadioButton* radio :
         {page.RadioBtnHenderson, page.RadioBtnBaxterKing, page.RadioBtnChristFitz, page.RadioBtnBinomial})
        EXPECT_FALSE(radio->isChecked());
    for (const QLineEdit* box : {page.EdtFilterSpan, page.EdtLowerCutOff, page.EdtUpperCutOff, page.EdtImpulseWdt})
        EXPECT_TRUE(box->isEnabled());

    const struct {
        QRadioButton* button;
        std::int32_t family, type;
        bool span, lower, upper, width;  // enabled
        bool spanEmptied, cutOffsEmptied;
        const char* spanCaption;
    } cases[] = {
        {page.RadioBtnHenderson, 1, 4, true, false, false, false, false, true, "Span of the filter"},
        {page.RadioBtnBaxterKing, 2, 5, true, true, true, false, false, false, "Span of the filter"},
        {page.RadioBtnChristFitz, 3, 5, true, true, true, true, true, false, "ImpulsePoint"},
        {page.RadioBtnBinomial, 5, 4, true, false, false, false, false, true, "Span of the filter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->text().toStdString());
        page.EdtFilterSpan->setText("7");
        page.EdtLowerCutOff->setText("11");
        page.EdtUpperCutOff->setText("60");
        page.EdtImpulseWdt->setText("30");
        click(c.button);
        EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, c.family);
        EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, c.type);
        const struct {
            QLabel* label;
            QLineEdit* box;
            bool enabled;
        } pairs[] = {{page.LblFilterSpan, page.EdtFilterSpan, c.span},
                     {page.LblLowerCutOff, page.EdtLowerCutOff, c.lower},
                     {page.LblUpperCutOff, page.EdtUpperCutOff, c.upper},
                     {page.LblImpulseWdt, page.EdtImpulseWdt, c.width}};
        for (const auto& p : pairs) {
            EXPECT_EQ(p.label->isEnabled(), p.enabled) << p.box->objectName().toStdString();
            EXPECT_EQ(p.box->isEnabled(), p.enabled) << p.box->objectName().toStdString();
        }
        EXPECT_EQ(textOf(page.EdtFilterSpan), c.spanEmptied ? "" : "7");
        EXPECT_EQ(textOf(page.EdtLowerCutOff), c.cutOffsEmptied ? "" : "11");
        EXPECT_EQ(textOf(page.EdtUpperCutOff), c.cutOffsEmptied ? "" : "60");
        EXPECT_EQ(textOf(page.EdtImpulseWdt), "30");
        EXPECT_EQ(page.LblFilterSpan->text().toStdString(), c.spanCaption);
    }
}

TEST_F(FiniteFilters, KeyFiltersOfTheBoxes)
{
    click(page.RadioBtnChristFitz);
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* shown;
        int refused;
    } cases[] = {
        {page.EdtFilterSpan, "2a9", "29", 1},  {page.EdtFilterSpan, "1.5", "15", 1},
        {page.EdtImpulseWdt, "3.0", "30", 1},  {page.EdtLowerCutOff, "11.25", "11.25", 0},
        {page.EdtUpperCutOff, "6e0", "60", 1}, {page.EdtUpperCutOff, "-60", "60", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->clear();
        c.box->setFocus(Qt::OtherFocusReason);
        host.clear();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(textOf(c.box), c.shown);
        const bool cutOff = c.box == page.EdtLowerCutOff || c.box == page.EdtUpperCutOff;
        int refusals = 0;
        for (const std::string& m : host.messages())
            if (m == (cutOff ? "Enter numeric values only" : "Enter integer values only")) ++refusals;
        EXPECT_EQ(refusals, c.refused);
    }
    // Backspace passes.
    QTest::keyClick(page.EdtUpperCutOff, Qt::Key_Backspace);
    EXPECT_EQ(textOf(page.EdtUpperCutOff), "6");
}

TEST_F(FiniteFilters, AdviceShowsOnceWhenTheBoxIsEntered)
{
    click(page.RadioBtnHenderson);
    host.clear();
    // A click into the box: the advice, once.
    QTest::mouseClick(page.EdtFilterSpan, Qt::LeftButton);
    ASSERT_TRUE(page.EdtFilterSpan->hasFocus());
    EXPECT_EQ(host.messages(), std::vector<std::string>{HENDERSONADVICE});

    // The message box takes the window's focus and gives it back when it
    // closes: the box regains the focus without showing the advice again.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(page.EdtFilterSpan->hasFocus());
    QTest::mouseClick(page.EdtFilterSpan, Qt::LeftButton);  // a click in the box that already has the focus
    EXPECT_EQ(host.messages().size(), 1u);

    // Leaving and entering again by the keyboard shows it again; a box with
    // no advice for the filter shows nothing.
    page.ListBox->setFocus(Qt::TabFocusReason);
    page.EdtFilterSpan->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(host.messages(), std::vector<std::string>(2, HENDERSONADVICE));
    click(page.RadioBtnBaxterKing);
    QTest::mouseClick(page.EdtFilterSpan, Qt::LeftButton);
    EXPECT_EQ(host.messages().size(), 2u);
    QTest::mouseClick(page.EdtUpperCutOff, Qt::LeftButton);
    ASSERT_EQ(host.messages().size(), 3u);
    EXPECT_EQ(host.messages()[2].substr(0, 40), "Baxter and King adhere to the definition");
}

TEST_F(FiniteFilters, PastedTextThatIsNoNumberIsRefusedWhenTheListIsClicked)
{
    S.FILTERSPEC.LOWERCUT = 7;
    click(page.RadioBtnBaxterKing);
    QTest::keyClicks(page.EdtFilterSpan, "25");
    page.EdtLowerCutOff->setFocus(Qt::OtherFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("1.2.3"));
    QTest::keyClick(page.EdtLowerCutOff, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(page.EdtUpperCutOff, "60");
    EXPECT_EQ(textOf(page.EdtLowerCutOff), "1.2.3");
    host.clear();
    clickRow(page.ListBox, 0);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{
                  "The lower cut-off point must be a number of degrees, written in digits with at most one point"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_EQ(S.FILTERSPEC.LOWERCUT, 7);
    EXPECT_EQ(S.FILTERSPEC.FILTERSPAN, 25);

    // Typed again as a number: the gain of the filter, with the ideal band.
    page.EdtLowerCutOff->setText("11.25");
    host.clear();
    clickRow(page.ListBox, 0);
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].text,
              "The frequency response of the truncated bandpass filter of Baxter and King, comprising 25 coefficients");
    EXPECT_EQ(host.plots()[0].graphType, SPECTRAGRAPH);
    // The empty lines only check.
    host.clear();
    clickRow(page.ListBox, 1);
    clickRow(page.ListBox, 3);
    EXPECT_TRUE(host.events.empty());
}
