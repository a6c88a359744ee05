/*
 * Lets the user choose one of five frequency-domain filters, enter its values and apply it to the
 * working series. Each radio button records its family in the session through chooseFamily, then
 * enables the boxes that the filter uses and disables the rest. The option of turning points lives
 * in the session as FINDTURNPOINTS, which the check box and withoutTurningPoints keep in step with
 * the page. CONTINUE gathers the four texts and passes them to APPLYFREQUENCYFILTER, which takes
 * the family and the option from the session.
 */
#include "ui/freqlist.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "steps/freqsteps.h"

namespace {

const char* const TITLE = "THE FREQUENCY DOMAIN FILTERS";

// A box and its label enabled or disabled together.
void enableEntry(QLabel* label, QLineEdit* box, bool enabled)
{
    label->setEnabled(enabled);
    box->setEnabled(enabled);
}

}  // namespace

TFfreqlist::TFfreqlist(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Frequency Filters", parent)
{
    setFixedSize(FREQLISTWIDTH, PAGEHEIGHT);
    Label1 = makeLabel(this, "Label1", 40, 24, TITLE, true);
    StaticText1 = makeStaticText(this, "StaticText1", 40, 64, 800, 232,
                                 "The frequency-domain filters must be applied to data that are free of\n"
                                 "trend. If the present data contain a trend, then it will be removed by \n"
                                 "applying a centralised twofold differencing operator.\n"
                                 "\n"
                                 "A highpass filter is applied to the differenced data. After filtering,\n"
                                 "the data will be reinflated by the twofold summation operator, which\n"
                                 "is applied in the frequency domain. The lowpass component is obtained\n"
                                 "by subtracting the highpass component from the data.\n"
                                 "\n"
                                 "Alternatively, If the data are free of trend, then differencing and\n"
                                 "summation are not required.");
    GroupBox1 = makeGroup(this, "GroupBox1", 40, 312, 400, 200, "");
    RadioBtnLowpass = makeRadio(GroupBox1, "RadioBtnLowpass", 16, 16, "Ideal Lowpass Filter");
    RadioBtnBandpass = makeRadio(GroupBox1, "RadioBtnBandpass", 16, 52, "Ideal Bandpass Filter");
    RadioBtnDeSeasonal = makeRadio(GroupBox1, "RadioBtnDeSeasonal", 16, 88, "Deseasonalising Bandstop Filter");
    RadioBtnButterworth = makeRadio(GroupBox1, "RadioBtnButterworth", 16, 124, "Butterworth Frequency Filter");
    RadioBtnHodrickPrescott =
        makeRadio(GroupBox1, "RadioBtnHodrickPrescott", 16, 160, "Hodrick-Prescott Frequency Filter");
    LblFilterOrder = makeLabel(this, "LblFilterOrder", 480, 320, "Filter Order");
    EdtFilterOrder = makeEdit(this, "EdtFilterOrder", 768, 316, 72, 28);
    LblSmoothing = makeLabel(this, "LblSmoothing", 480, 364, "Smoothing Parameter");
    EdtSmoothingLambda = makeEdit(this, "EdtSmoothingLambda", 768, 360, 72, 28);
    LblLowerCut = makeLabel(this, "LblLowerCut", 480, 408, "Lower Cut-Off (degrees)");
    EdtLowerCutOff = makeEdit(this, "EdtLowerCutOff", 768, 404, 72, 28);
    LblUpperCut = makeLabel(this, "LblUpperCut", 480, 452, "Upper Cut-Off (degrees)");
    EdtUpperCutOff = makeEdit(this, "EdtUpperCutOff", 768, 448, 72, 28);
    CheckBoxTurnPts = makeCheck(this, "CheckBoxTurnPts", 480, 492, " Cyclical Turning Points");
    BtnRETURN = makeButton(this, "BtnRETURN", 40, 576, 133, 41, "&RETURN");
    BtnCONTINUE = makeButton(this, "BtnCONTINUE", 704, 576, 133, 41, "&CONTINUE");

    // Only the button coming on acts. The one going off emits toggled too, and would otherwise
    // record its own family again.
    connect(RadioBtnLowpass, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnLowpassChange();
    });
    connect(RadioBtnBandpass, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnBandpassChange();
    });
    connect(RadioBtnDeSeasonal, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnDeSeasonalChange();
    });
    connect(RadioBtnButterworth, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnButterworthChange();
    });
    connect(RadioBtnHodrickPrescott, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnHodrickPrescottChange();
    });
    // The signal also fires when code changes the tick, so unticking in withoutTurningPoints
    // passes through this handler as well.
    connect(CheckBoxTurnPts, &QCheckBox::toggled, this, [this](bool) { CheckBoxTurnPtsChange(); });
    filterKeys(EdtFilterOrder, [this](char& key) { EdtFilterOrderKeyPress(key); });
    filterKeys(EdtLowerCutOff, [this](char& key) { EdtLowerCutOffKeyPress(key); });
    filterKeys(EdtSmoothingLambda, [this](char& key) { EdtSmoothingLambdaKeyPress(key); });
    filterKeys(EdtUpperCutOff, [this](char& key) { EdtUpperCutOffKeyPress(key); });
    connect(BtnCONTINUE, &QPushButton::clicked, this, &TFfreqlist::BtnCONTINUEClick);
    connect(BtnRETURN, &QPushButton::clicked, this, &TFfreqlist::BtnRETURNClick);
}

void TFfreqlist::FormShow()
{
    // The session is prepared first, then all four entries are disabled: none has a meaning until
    // a family is chosen, and each family's handler enables its own.
    OPENFREQUENCYFILTERS(S);
    enableEntry(LblFilterOrder, EdtFilterOrder, false);
    enableEntry(LblSmoothing, EdtSmoothingLambda, false);
    enableEntry(LblLowerCut, EdtLowerCutOff, false);
    enableEntry(LblUpperCut, EdtUpperCutOff, false);
    withoutTurningPoints();
}

void TFfreqlist::chooseFamily(std::int32_t family, const char* name)
{
    CHOOSEFREQUENCYFILTER(S, family);
    // The caption is built afresh from TITLE at each choice. Adding to the label's present text
    // would string the names of successive filters together.
    setLabelCaption(Label1, std::string(TITLE) + ": " + name);
}

void TFfreqlist::withoutTurningPoints()
{
    // Unticking emits toggled only if the box was ticked. A flag left true in the session while
    // the box is already clear would therefore survive, which is why it is also set directly on
    // the next line.
    CheckBoxTurnPts->setChecked(false);
    S.FINDTURNPOINTS = false;
    CheckBoxTurnPts->setEnabled(false);
}

void TFfreqlist::RadioBtnLowpassChange()
{
    // Uses the upper cut-off box alone, under a caption for a single cut-off. Unlike the other
    // four choices it empties no box, so values typed earlier remain, though disabled.
    chooseFamily(IDEALLOWPASS, "THE IDEAL LOWPASS FILTER");
    enableEntry(LblUpperCut, EdtUpperCutOff, true);
    enableEntry(LblFilterOrder, EdtFilterOrder, false);
    enableEntry(LblSmoothing, EdtSmoothingLambda, false);
    enableEntry(LblLowerCut, EdtLowerCutOff, false);
    setLabelCaption(LblUpperCut, "Cut-off Point (degrees)");
    // Turning points of the cycle of polynomial residuals only; the box keeps
    // its state.
    CheckBoxTurnPts->setEnabled(TURNINGPOINTSOFFERED(S));
}

void TFfreqlist::RadioBtnBandpassChange()
{
    // The only family with two cut-offs. Neither is emptied, so a lowpass cut-off of 45 becomes
    // the upper cut-off here.
    chooseFamily(IDEALBANDPASS, "THE IDEAL BANDPASS FILTER");
    enableEntry(LblLowerCut, EdtLowerCutOff, true);
    enableEntry(LblUpperCut, EdtUpperCutOff, true);
    enableEntry(LblFilterOrder, EdtFilterOrder, false);
    enableEntry(LblSmoothing, EdtSmoothingLambda, false);
    withoutTurningPoints();
    // Needed because the lowpass and Butterworth choices rename this label for their single
    // cut-off.
    setLabelCaption(LblUpperCut, "Upper Cut-off (degrees)");
    EdtFilterOrder->clear();
    EdtSmoothingLambda->clear();
}

void TFfreqlist::RadioBtnDeSeasonalChange()
{
    // Takes no value from the user, so all four boxes are disabled and emptied. The caption of the
    // upper cut-off is left as the previous choice set it.
    chooseFamily(IDEALDESEASONING, "THE SEASONAL ADJUSTMENT FILTER");
    enableEntry(LblFilterOrder, EdtFilterOrder, false);
    enableEntry(LblSmoothing, EdtSmoothingLambda, false);
    enableEntry(LblLowerCut, EdtLowerCutOff, false);
    enableEntry(LblUpperCut, EdtUpperCutOff, false);
    withoutTurningPoints();
    EdtFilterOrder->clear();
    EdtSmoothingLambda->clear();
    EdtLowerCutOff->clear();
    EdtUpperCutOff->clear();
}

void TFfreqlist::RadioBtnButterworthChange()
{
    // Needs an order and one cut-off, typed in the upper box. After a bandpass choice with 15 and
    // 60, the 15 is emptied and the 60 stays as the cut-off.
    chooseFamily(BUTTERWORTH, "THE BUTTERWORTH FREQUENCY FILTER");
    enableEntry(LblFilterOrder, EdtFilterOrder, true);
    enableEntry(LblUpperCut, EdtUpperCutOff, true);
    // The smoothing box alone: its label is left as it was.
    EdtSmoothingLambda->setEnabled(false);
    enableEntry(LblLowerCut, EdtLowerCutOff, false);
    withoutTurningPoints();
    setLabelCaption(LblUpperCut, "Cut-off Point (degrees)");
    EdtLowerCutOff->clear();
    EdtSmoothingLambda->clear();
}

void TFfreqlist::RadioBtnHodrickPrescottChange()
{
    // Needs the smoothing parameter alone and empties the other three boxes. A parameter typed
    // here survives a visit to the lowpass filter and back, but not to the bandpass, seasonal or
    // Butterworth filters, which empty it.
    chooseFamily(HODRICKPRESCOTT, "THE HODRICK-PRESCOTT FREQUENCY FILTER");
    enableEntry(LblSmoothing, EdtSmoothingLambda, true);
    enableEntry(LblFilterOrder, EdtFilterOrder, false);
    enableEntry(LblLowerCut, EdtLowerCutOff, false);
    enableEntry(LblUpperCut, EdtUpperCutOff, false);
    withoutTurningPoints();
    EdtFilterOrder->clear();
    EdtLowerCutOff->clear();
    EdtUpperCutOff->clear();
}

// Reads the box rather than the signal's argument, so the flag follows the tick whether the user
// or the code changed it.
void TFfreqlist::CheckBoxTurnPtsChange() { S.FINDTURNPOINTS = CheckBoxTurnPts->isChecked(); }

// The four key handlers differ only in the box they name; frequencyKeys gives the rule for that
// box, and filterKey may change the key through its reference.
void TFfreqlist::EdtFilterOrderKeyPress(char& key) { filterKey(host, frequencyKeys(FREQUENCYBOX::FILTERORDER), key); }

void TFfreqlist::EdtLowerCutOffKeyPress(char& key) { filterKey(host, frequencyKeys(FREQUENCYBOX::LOWERCUTOFF), key); }

void TFfreqlist::EdtSmoothingLambdaKeyPress(char& key) { filterKey(host, frequencyKeys(FREQUENCYBOX::SMOOTHING), key); }

void TFfreqlist::EdtUpperCutOffKeyPress(char& key) { filterKey(host, frequencyKeys(FREQUENCYBOX::UPPERCUTOFF), key); }

void TFfreqlist::BtnCONTINUEClick()
{
    // Matched by position, and all four are strings, so a swap would compile unnoticed. The order
    // is filter order, lower cut-off, upper cut-off, smoothing, which is not the order of the
    // boxes on the page.
    const FREQUENCYENTRIES entries{fromQt(EdtFilterOrder->text()), fromQt(EdtLowerCutOff->text()),
                                   fromQt(EdtUpperCutOff->text()), fromQt(EdtSmoothingLambda->text())};
    // Set anew at every click: true only for APPLIED, false for whatever other outcome is
    // returned, so a failed attempt after a good one clears it. The handler itself does not close
    // the page, so the values can be corrected and CONTINUE pressed again.
    PROCEED = APPLYFREQUENCYFILTER(S, host, entries) == FREQUENCYOUTCOME::APPLIED;
}

void TFfreqlist::BtnRETURNClick() { close(); }
