/*
 * Lets the user shape the regression weights and fits the trend with them. A profile button writes
 * its defaults to the session and to the three boxes; later edits of a box go through its own
 * check into the session. CONTINUE passes on only the session, the host and the degree, so the
 * session, not the text in the boxes, is what the fit works from.
 */
#include "ui/polyweights.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "steps/polysteps.h"

TFpolyweights::TFpolyweights(SESSION& session, PageHost& pageHost, std::int32_t degree, QWidget* parent)
    : TFpage(session, pageHost, "Fpolyweights", parent), DEGREE(degree)
{
    // The buttons at the foot stand at 536 and are 41 high, so they end at 577, within the height
    // of 620.
    setFixedSize(PAGEWIDTH, WEIGHTSPAGEHEIGHT);
    TitleLabel = makeLabel(this, "TitleLabel", 64, 24, "WEIGHTED LEAST-SQUARES POLYNOMIAL REGRESSION", true);
    StaticText1 = makeStaticText(this, "StaticText1", 64, 64, 800, 210,
                                 "To ensure that there are no radical disjunctions in the periodic \n"
                                 "extension of the detrended data, the fitted polynomial should pass \n"
                                 "through the midst of the scatter of points at the ends of the sample.\n"
                                 "To achieve this, the polynomial is fitted by weighted least-squares \n"
                                 "regression, where the maximum weights are at the ends of the sample.\n"
                                 "\n"
                                 "The user is asked to specify the maximum and the minimum weights, the\n"
                                 "the latter being unity by default. They are also asked to choose a \n"
                                 "U-shaped profile for the weights with an interpolated middle segment\n"
                                 "segment at the minimum weight.");
    GroupBoxWeights = makeGroup(this, "GroupBoxWeights", 64, 296, 360, 180, "Weighting Functions");
    RadioBtnUniformWgts = makeRadio(GroupBoxWeights, "RadioBtnUniformWgts", 16, 32, "Uniform Function");
    RadioBtnCosineWgts = makeRadio(GroupBoxWeights, "RadioBtnCosineWgts", 16, 66, "Cosine Bell Function");
    RadioBtnQuadraticWgts = makeRadio(GroupBoxWeights, "RadioBtnQuadraticWgts", 16, 100, "Quadratic Function");
    RadioBtnCastleWeights = makeRadio(GroupBoxWeights, "RadioBtnCastleWeights", 16, 134, "Crenellated Function");
    LblMinWgt = makeLabel(this, "LblMinWgt", 464, 320, "Minimum Weight");
    EdtMinWgt = makeEdit(this, "EdtMinWgt", 720, 316, 96, 28);
    LblMaxWgt = makeLabel(this, "LblMaxWgt", 464, 376, "Maximum Weight");
    EdtMaxWgt = makeEdit(this, "EdtMaxWgt", 720, 372, 96, 28);
    LblMidSegment = makeLabel(this, "LblMidSegment", 464, 432, "Mid Segment percent");
    EdtMidSegment = makeEdit(this, "EdtMidSegment", 720, 428, 96, 28);
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 536, 133, 41, "&RETURN");
    BtnCONTINUE = makeButton(this, "BtnCONTINUE", 704, 536, 133, 41, "&CONTINUE");

    // Choosing a profile toggles two buttons; the test on the new state keeps the one going off
    // from loading its defaults over those of the one chosen.
    connect(RadioBtnUniformWgts, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnUniformWgtsChange();
    });
    connect(RadioBtnCosineWgts, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnCosineWgtsChange();
    });
    connect(RadioBtnQuadraticWgts, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnQuadraticWgtsChange();
    });
    connect(RadioBtnCastleWeights, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnCastleWeightsChange();
    });
    // Only the user's own changes are checked: a profile button that fills or
    // empties a box raises no message.
    connect(EdtMinWgt, &QLineEdit::textEdited, this, [this](const QString&) { EdtMinWgtChange(); });
    connect(EdtMaxWgt, &QLineEdit::textEdited, this, [this](const QString&) { EdtMaxWgtChange(); });
    connect(EdtMidSegment, &QLineEdit::textEdited, this, [this](const QString&) { EdtMidSegmentChange(); });
    connect(BtnCONTINUE, &QPushButton::clicked, this, &TFpolyweights::BtnCONTINUEClick);
    connect(BtnRETURN, &QPushButton::clicked, this, &TFpolyweights::BtnRETURNClick);
}

// Stores the profile in the session, then makes the boxes show its defaults. setText does not
// raise textEdited, so these texts bypass the Edt handlers: a default changed here alone would
// show in the box without reaching the session. For example, COSINEWGTS with "0.0" leaves the
// boxes at 1.0, empty and 0.0, while CONSTANTWGTS gives 1.0, 1.0 and 0.0.
void TFpolyweights::chooseProfile(std::int32_t scheme, const char* midText)
{
    // This runs on every choice of a profile, so values typed for the previous profile are not
    // carried over in the boxes.
    CHOOSEWEIGHTPROFILE(S, scheme);
    EdtMinWgt->setText("1.0");
    // The shaped profiles ask for the maximum weight afresh.
    if (scheme == CONSTANTWGTS)
        EdtMaxWgt->setText("1.0");
    else
        EdtMaxWgt->clear();
    // The text comes from the caller because the profiles differ here: 50.0 for the crenellated
    // one, 0.0 for the other three.
    EdtMidSegment->setText(midText);
}

void TFpolyweights::RadioBtnUniformWgtsChange() { chooseProfile(CONSTANTWGTS, "0.0"); }
void TFpolyweights::RadioBtnCosineWgtsChange() { chooseProfile(COSINEWGTS, "0.0"); }
void TFpolyweights::RadioBtnQuadraticWgtsChange() { chooseProfile(QUADWGTS, "0.0"); }
void TFpolyweights::RadioBtnCastleWeightsChange() { chooseProfile(CASTLEWGTS, "50.0"); }

// Runs at each keystroke, so typing 2.5 hands over "2", "2." and "2.5" in turn. TYPING::UNDERWAY
// tells the step that the entry may not be finished.
void TFpolyweights::EdtMinWgtChange()
{
    LineEditBox box(EdtMinWgt);
    ENTERMINWGT(S, host, box, fromQt(EdtMinWgt->text()), TYPING::UNDERWAY);
}

void TFpolyweights::EdtMaxWgtChange()
{
    // The wrapper gives the step access to this box, so that the shared step code needs no Qt
    // type. It lasts only for this call.
    LineEditBox box(EdtMaxWgt);
    ENTERMAXWGT(S, host, box, fromQt(EdtMaxWgt->text()), TYPING::UNDERWAY);
}

void TFpolyweights::EdtMidSegmentChange()
{
    LineEditBox box(EdtMidSegment);
    // The scheme is not passed, as the session already holds it from chooseProfile; the box can be
    // edited under any of the profiles.
    ENTERMIDSEGMENT(S, host, box, fromQt(EdtMidSegment->text()), TYPING::UNDERWAY);
}

// Does not reread the boxes: a text that was refused is not used, and the value last accepted
// counts. The page is not closed here, so the user can alter the weights and press CONTINUE again
// for another fit of the same degree.
void TFpolyweights::BtnCONTINUEClick() { FITBYWEIGHTEDLEASTSQUARES(S, host, DEGREE); }

// Ends the modal showPage call in TFpolyregress::fitByWeightedLeastSquares, after which the
// regression page rebuilds its coefficient list.
void TFpolyweights::BtnRETURNClick() { close(); }
