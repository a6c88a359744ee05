#include "ui/polyweights.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "ui/pagesteps.h"

const char* const MSGCHOOSEPROFILE = "Choose one of the weighting functions before you continue";
const char* const MSGENTERMAXWGT = "Enter the maximum weight before you continue";

POLYWEIGHTPAGESTATE& POLYWEIGHTPAGEMEMORY()
{
    static POLYWEIGHTPAGESTATE memory;
    return memory;
}

void RESETPOLYWEIGHTPAGE()
{
    POLYWEIGHTPAGESTATE& memory = POLYWEIGHTPAGEMEMORY();
    for (std::int32_t t = LONGVECTOR::LOW; t <= LONGVECTOR::HIGH; ++t) memory.WEIGHTS.POLYWGTS[t] = 0;
    memory.WEIGHTS.MINWGT = 0;
    memory.WEIGHTS.MAXWGT = 0;
    memory.WEIGHTS.MIDRANGE = 0;
    memory.WEIGHTS.WEIGHTSCHEME = 0;
    memory.MAXWGTENTERED = false;
}

TFpolyweights::TFpolyweights(SESSION& S, PageHost& host, std::int32_t DEGREE, QWidget* parent)
    : TFpage(S, host, "Fpolyweights", parent),
      WEIGHTS(POLYWEIGHTPAGEMEMORY().WEIGHTS),
      DEGREE(DEGREE),
      maxWeightEntered_(POLYWEIGHTPAGEMEMORY().MAXWGTENTERED)
{
    setFixedSize(PAGEWIDTH, 620);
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

void TFpolyweights::chooseProfile(std::int32_t scheme, const char* midText)
{
    CHOOSEWEIGHTPROFILE(WEIGHTS, scheme, maxWeightEntered_);
    EdtMinWgt->setText("1.0");
    // The shaped profiles ask for the maximum weight afresh.
    if (scheme == CONSTANTWGTS) EdtMaxWgt->setText("1.0");
    else EdtMaxWgt->clear();
    EdtMidSegment->setText(midText);
}

void TFpolyweights::RadioBtnUniformWgtsChange() { chooseProfile(CONSTANTWGTS, "0.0"); }
void TFpolyweights::RadioBtnCosineWgtsChange() { chooseProfile(COSINEWGTS, "0.0"); }
void TFpolyweights::RadioBtnQuadraticWgtsChange() { chooseProfile(QUADWGTS, "0.0"); }
void TFpolyweights::RadioBtnCastleWeightsChange() { chooseProfile(CASTLEWGTS, "50.0"); }

bool TFpolyweights::checkBox(QLineEdit* box, const WEIGHTENTRY& entry, double& value)
{
    switch (CHECKWEIGHTENTRY(entry, fromQt(box->text()), value)) {
    case ENTRYACCEPTED:
        return true;
    case ENTRYNOTNUMBER:
        setEditTextColour(box, QColor(255, 0, 0));
        host.message(entry.NOTNUMBER);
        box->clear();
        setEditTextColour(box, Qt::black);
        return false;
    case ENTRYOUTOFRANGE:
        host.message(entry.OUTOFRANGE);
        box->clear();
        return false;
    case ENTRYUNFINISHED:
        // A lone sign or point: the user is still typing the number.
        return false;
    }
    return false;
}

void TFpolyweights::EdtMinWgtChange() { checkBox(EdtMinWgt, MINWGTENTRY, WEIGHTS.MINWGT); }

void TFpolyweights::EdtMaxWgtChange() { maxWeightEntered_ = checkBox(EdtMaxWgt, MAXWGTENTRY, WEIGHTS.MAXWGT); }

void TFpolyweights::EdtMidSegmentChange() { checkBox(EdtMidSegment, MIDSEGMENTENTRY, WEIGHTS.MIDRANGE); }

void TFpolyweights::BtnCONTINUEClick()
{
    if (FITBYWEIGHTEDLEASTSQUARES(S, host, WEIGHTS, maxWeightEntered_, DEGREE)) TRENDFITTED = true;
}

void TFpolyweights::BtnRETURNClick() { close(); }
