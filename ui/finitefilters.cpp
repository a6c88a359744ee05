/*
 * Lets the user pick one of four FIR filters, fill in its values and plot or apply it. A radio
 * button records its filter in the session and sets up the entry boxes through chooseFilter; the
 * advice on a focused box and the actions of the list then work from the session, not from the
 * buttons. The texts of the boxes are read only at a click of the list, so an edit counts from the
 * next click onwards. A filter has to be chosen first for the session to hold one.
 */
#include "ui/finitefilters.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

const char* const FIRLISTROWS[5] = {
    "1. Plot the Frequency Response Function", "", "2. Plot the Impulse Response Function", "", "3. Apply the Filter",
};

namespace {

// Shared by three of the filters, so that choosing one of them puts back the caption that the
// Christiano-Fitzgerald choice replaces.
const char* const SPANOFTHEFILTER = "Span of the filter";

}  // namespace

TFfinitefilters::TFfinitefilters(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Ffinitefilters", parent)
{
    TitleLabel = makeLabel(this, "TitleLabel", 64, 24, "FINITE IMPULSE RESPONSE (FIR) FILTERS", true);
    StaticText1 = makeStaticText(this, "StaticText1", 64, 60, 792, 256,
                                 "A finite impulse response (FIR) filter of 2M + 1 coefficients cannot\n"
                                 "process the first M and the final M points of the data sequence. This\n"
                                 "affects the filter of Baxter and King.\n"
                                 "\n"
                                 "The filter of Christiano and Fitzgerald overcomes the problem by \n"
                                 "extrapolating the sample.\n"
                                 "\n"
                                 "The Henderson filter truncates the coefficient sequence as it reaches\n"
                                 "the ends of the sample and it modifies the remaining coefficients.\n"
                                 "\n"
                                 "The binomial filter avoids the problem by operating in the frequency\n"
                                 "domain. ");
    GroupBoxFilters = makeGroup(this, "GroupBoxFilters", 64, 328, 360, 168, "");
    RadioBtnHenderson = makeRadio(GroupBoxFilters, "RadioBtnHenderson", 16, 16, "Henderson Filter");
    RadioBtnBaxterKing = makeRadio(GroupBoxFilters, "RadioBtnBaxterKing", 16, 52, "Baxter-King Filter");
    RadioBtnChristFitz = makeRadio(GroupBoxFilters, "RadioBtnChristFitz", 16, 88, "Christiano-Fitzgerald Filter");
    RadioBtnBinomial = makeRadio(GroupBoxFilters, "RadioBtnBinomial", 16, 124, "Binomial Filter");
    LblFilterSpan = makeLabel(this, "LblFilterSpan", 456, 340, "Span of the Filter");
    EdtFilterSpan = makeEdit(this, "EdtFilterSpan", 744, 336, 96, 28);
    LblLowerCutOff = makeLabel(this, "LblLowerCutOff", 456, 380, "Lower Cut-off (degrees)");
    EdtLowerCutOff = makeEdit(this, "EdtLowerCutOff", 744, 376, 96, 28);
    LblUpperCutOff = makeLabel(this, "LblUpperCutOff", 456, 420, "Upper Cut-Off (degrees)");
    EdtUpperCutOff = makeEdit(this, "EdtUpperCutOff", 744, 416, 96, 28);
    LblImpulseWdt = makeLabel(this, "LblImpulseWdt", 456, 460, "Impulse Response Width");
    EdtImpulseWdt = makeEdit(this, "EdtImpulseWdt", 744, 456, 96, 28);
    ListBox = makeList(this, "ListBox", 456, 512, 432, 108);
    setListRows(ListBox, std::vector<std::string>(std::begin(FIRLISTROWS), std::end(FIRLISTROWS)));
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 576, 133, 41, "&RETURN");

    // A change of choice makes Qt emit toggled twice, for the button going off and for the one
    // coming on. The test of the flag lets only the latter act; without it the filter just left
    // could be recorded again.
    connect(RadioBtnHenderson, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnHendersonChange();
    });
    connect(RadioBtnBaxterKing, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnBaxterKingChange();
    });
    connect(RadioBtnChristFitz, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnChristFitzChange();
    });
    connect(RadioBtnBinomial, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnBinomialChange();
    });
    filterKeys(EdtFilterSpan, [this](char& key) { EdtFilterSpanKeyPress(key); });
    filterKeys(EdtLowerCutOff, [this](char& key) { EdtLowerCutOffKeyPress(key); });
    filterKeys(EdtUpperCutOff, [this](char& key) { EdtUpperCutOffKeyPress(key); });
    filterKeys(EdtImpulseWdt, [this](char& key) { EdtImpulseWdtKeyPress(key); });
    onFocusGained(EdtFilterSpan, [this] { EdtFilterSpanEnter(); });
    onFocusGained(EdtLowerCutOff, [this] { EdtLowerCutOffEnter(); });
    onFocusGained(EdtUpperCutOff, [this] { EdtUpperCutOffEnter(); });
    onFocusGained(EdtImpulseWdt, [this] { EdtImpulseWdtEnter(); });
    // itemClicked also fires for the row already selected, so the same plot can be asked for again
    // after a value is changed; a signal for a change of row would not do this.
    connect(ListBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBoxClick(ListBox->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFfinitefilters::BtnRETURNClick);
}

// Applies one filter's row of settings to the page. The span box is used by all four filters, so
// it is never disabled here, only emptied or given another caption. Disabling and emptying are
// separate: a disabled box keeps its text unless its own flag clears it, and the impulse width is
// never cleared.
void TFfinitefilters::chooseFilter(const FILTERBOXES& boxes)
{
    CHOOSEFIRFILTER(S, boxes.family);
    LblLowerCutOff->setEnabled(boxes.cutOffs);
    EdtLowerCutOff->setEnabled(boxes.cutOffs);
    LblUpperCutOff->setEnabled(boxes.cutOffs);
    EdtUpperCutOff->setEnabled(boxes.cutOffs);
    LblImpulseWdt->setEnabled(boxes.width);
    EdtImpulseWdt->setEnabled(boxes.width);
    if (boxes.emptySpan) EdtFilterSpan->clear();
    if (boxes.emptyCutOffs) {
        EdtLowerCutOff->clear();
        EdtUpperCutOff->clear();
    }
    setLabelCaption(LblFilterSpan, boxes.spanCaption);
}

void TFfinitefilters::RadioBtnHendersonChange()
{
    // The values go by position and four flags stand side by side, so a swap would still compile.
    // Here they read: no cut-offs, no width, span kept, cut-offs emptied.
    chooseFilter({HENDERSON, false, false, false, true, SPANOFTHEFILTER});
}

void TFfinitefilters::RadioBtnBaxterKingChange()
{
    // Nothing is emptied, so cut-offs of 15 and 60 typed for the Christiano-Fitzgerald filter are
    // still there after a change to this one.
    chooseFilter({BAXTERKING, true, false, false, false, SPANOFTHEFILTER});
}

void TFfinitefilters::RadioBtnChristFitzChange()
{
    // The only filter that uses the impulse width. The span box serves under another caption here,
    // so a span typed for another filter is dropped, while the cut-offs are kept.
    chooseFilter({CHRISTFITZ, true, true, true, false, "ImpulsePoint"});
}

// Sets the boxes exactly as the Henderson choice does; only the family recorded differs.
void TFfinitefilters::RadioBtnBinomialChange() { chooseFilter({BINOMIAL, false, false, false, true, SPANOFTHEFILTER}); }

// Common path of the four key handlers, which differ only in the box they name: firKeys supplies
// the rule for that box and filterKey applies it to the key, which is passed by reference so that
// a refusal reaches the caller.
void TFfinitefilters::keyPress(FIRBOX box, char& key) { filterKey(host, firKeys(box), key); }

void TFfinitefilters::EdtFilterSpanKeyPress(char& key) { keyPress(FIRBOX::SPAN, key); }
void TFfinitefilters::EdtLowerCutOffKeyPress(char& key) { keyPress(FIRBOX::LOWERCUT, key); }
void TFfinitefilters::EdtUpperCutOffKeyPress(char& key) { keyPress(FIRBOX::UPPERCUT, key); }
void TFfinitefilters::EdtImpulseWdtKeyPress(char& key) { keyPress(FIRBOX::IMPULSEWIDTH, key); }

void TFfinitefilters::EdtFilterSpanEnter() { ADVISEONFIRBOX(S, host, FIRBOX::SPAN); }
void TFfinitefilters::EdtLowerCutOffEnter() { ADVISEONFIRBOX(S, host, FIRBOX::LOWERCUT); }
void TFfinitefilters::EdtUpperCutOffEnter() { ADVISEONFIRBOX(S, host, FIRBOX::UPPERCUT); }
void TFfinitefilters::EdtImpulseWdtEnter() { ADVISEONFIRBOX(S, host, FIRBOX::IMPULSEWIDTH); }

void TFfinitefilters::ListBoxClick(int row)
{
    // Starts as EMPTY, so the blank rows 1 and 3, and a row of -1, still reach FIRLISTCLICK but
    // carry no action.
    FIRLINE line = FIRLINE::EMPTY;
    switch (row) {
    case 0: line = FIRLINE::FREQUENCYRESPONSE; break;
    case 2: line = FIRLINE::IMPULSERESPONSE; break;
    case 4: line = FIRLINE::APPLY; break;
    default: break;
    }
    // All four texts are passed whichever filter is recorded, including those of disabled boxes.
    // They are strings matched by position: span, lower cut-off, upper cut-off, width.
    const FIRENTRIES entries{fromQt(EdtFilterSpan->text()), fromQt(EdtLowerCutOff->text()),
                             fromQt(EdtUpperCutOff->text()), fromQt(EdtImpulseWdt->text())};
    FIRLISTCLICK(S, host, entries, line);
}

void TFfinitefilters::BtnRETURNClick() { close(); }
