/*
 * Asks for a sample length, a current point and the kind of sequence wanted, then has
 * WIENERPULSECONTINUE work on them. The radio buttons only set THECHOICE, and the two boxes are
 * read when CONTINUE is pressed. The page closes after a successful CONTINUE or on RETURN; the
 * outcome is left in the session's NEXTFORM, which outlives the page.
 */
#include "ui/wienerpulse.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TFwienerpulse::TFwienerpulse(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Fwienerpulse", parent)
{
    Label1 = makeLabel(this, "Label1", 64, 24, "IMPULSE RESPONSE OF WIENER-KOLMOGOROV FINITE-SAMPLE FILTERS", true);
    StaticText1 = makeStaticText(this, "StaticText1", 64, 72, 792, 212,
                                 "The coefficient sequence and the impulse response function of the\n"
                                 "finite-sample Wiener-Kolmogorov filters extend over the length of\n"
                                 "the data sequence. The coefficient sequence changes as the pointer \n"
                                 "to the current data value moves through the sample. \n"
                                 "\n"
                                 "The impulse response function of the Butterworth filter differs \n"
                                 "from its coefficient sequence. Either can be plotted. For other\n"
                                 "filters with symmetric filter matrices, these are identical. The\n"
                                 "user must specify the sample length and the index of the current \n"
                                 "data point.");
    GroupBox1 = makeGroup(this, "GroupBox1", 64, 312, 360, 112, "");
    RadioBtnCoeffs = makeRadio(GroupBox1, "RadioBtnCoeffs", 24, 24, "Coefficient Sequence");
    RadioBtnImpulse = makeRadio(GroupBox1, "RadioBtnImpulse", 24, 64, "Impulse Response Function", true);
    LblSampleSize = makeLabel(this, "LblSampleSize", 480, 332, "Sample Size");
    EdtSampleSize = makeEdit(this, "EdtSampleSize", 656, 328, 80, 28);
    LblCurrentPt = makeLabel(this, "LblCurrentPt", 480, 380, "Current Point");
    EdtCurrentPt = makeEdit(this, "EdtCurrentPt", 656, 376, 80, 28);
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 576, 133, 41, "&RETURN");
    BtnCONTINUE = makeButton(this, "BtnCONTINUE", 704, 576, 133, 41, "&CONTINUE");

    // These connections are made after the buttons exist, so the initial state of the buttons runs
    // no handler; THECHOICE gets its first value from its initializer and again from FormShow.
    connect(RadioBtnImpulse, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnImpulseChange();
    });
    connect(RadioBtnCoeffs, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnCoeffsChange();
    });
    filterKeys(EdtSampleSize, [this](char& key) { EdtSampleSizeKeyPress(key); });
    filterKeys(EdtCurrentPt, [this](char& key) { EdtCurrentPtKeyPress(key); });
    connect(BtnCONTINUE, &QPushButton::clicked, this, &TFwienerpulse::BtnCONTINUEClick);
    connect(BtnRETURN, &QPushButton::clicked, this, &TFwienerpulse::BtnRETURNClick);
}

void TFwienerpulse::FormShow()
{
    // This matches the impulse button, which the constructor creates as the preselected one.
    THECHOICE = PULSERESPONSE;
    IMPULSEPOINT = UNSPECIFIEDSPAN;
    DATASPAN = UNSPECIFIEDSPAN;
    const std::int32_t family = S.FILTERSPEC.FILTERFAMILY;
    // Disabling the group box also disables the two buttons inside it, so THECHOICE stays at
    // PULSERESPONSE for such a family. The sample size and current point boxes lie outside the
    // group and remain usable.
    if (family != BUTTERWORTH && family != HODRICKPRESCOTT && family != DESEASONING) GroupBox1->setEnabled(false);
}

void TFwienerpulse::RadioBtnImpulseChange() { THECHOICE = PULSERESPONSE; }

void TFwienerpulse::RadioBtnCoeffsChange() { THECHOICE = COEFFICIENTS; }

// The filter sees one key at a time, so an empty box or a number out of range can still reach
// BtnCONTINUEClick.
void TFwienerpulse::EdtSampleSizeKeyPress(char& key) { filterKey(host, integerKeys, key); }
void TFwienerpulse::EdtCurrentPtKeyPress(char& key) { filterKey(host, integerKeys, key); }

void TFwienerpulse::BtnCONTINUEClick()
{
    // The texts go in as sample size, then current point, and the converted values come back in
    // the same order in DATASPAN and IMPULSEPOINT. On a false result the page stays open with its
    // boxes untouched here, so the user can correct an entry and press CONTINUE again.
    if (WIENERPULSECONTINUE(S, host, THECHOICE, fromQt(EdtSampleSize->text()), fromQt(EdtCurrentPt->text()), DATASPAN,
                            IMPULSEPOINT))
        close();
}

void TFwienerpulse::BtnRETURNClick()
{
    // The flag is set before closing, so that it already holds false when the code that opened the
    // page goes on.
    S.NEXTFORM = false;
    close();
}
