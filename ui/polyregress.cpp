/*
 * Records a degree and a criterion, then turns them into a fitted trend. The degree box and the
 * two criterion buttons only set members; CONTINUE reads these and either fits with the page's own
 * weights or opens the weights page for the degree. Both ways end in the session's POLYPARAS, from
 * which the coefficient list is rebuilt before the trend-removal step gets its turn.
 */
#include "ui/polyregress.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "numerics/weights.h"
#include "steps/menusteps.h"
#include "steps/polysteps.h"
#include "steps/segmentsteps.h"
#include "ui/polyweights.h"

TFpolyregress::TFpolyregress(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Polynomial Regression", parent)
{
    TitleLabel = makeLabel(this, "TitleLabel", 64, 24, "POLYNOMIAL REGRESSION", true);
    GroupBoxCriterion = makeGroup(this, "GroupBoxCriterion", 64, 72, 560, 112, "Regression Criterion");
    RadioBtnOLS = makeRadio(GroupBoxCriterion, "RadioBtnOLS", 16, 32, "Fit by Ordinary Least-Squares Regression");
    RadioBtnWLS = makeRadio(GroupBoxCriterion, "RadioBtnWLS", 16, 70, "Fit by Weighted Least-Squares Regression");
    LblDegree = makeLabel(this, "LblDegree", 64, 216, "Degree of the Polynomial");
    EdtDegree = makeEdit(this, "EdtDegree", 376, 212, 64, 28);
    StaticText1 = makeStaticText(this, "StaticText1", 64, 264, 480, 44,
                                 "Regression Coefficients, (associated  \n"
                                 "with rising powers of the time index)");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(64, 312, 480, 232);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BtnCONTINUE = makeButton(this, "BtnCONTINUE", 704, 576, 133, 41, "&CONTINUE");
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 576, 133, 41, "&RETURN");

    // textEdited comes from the user's typing but not from setText, so a text set by the program
    // does not run the check.
    connect(EdtDegree, &QLineEdit::textEdited, this, [this](const QString&) { EdtDegreeChange(); });
    // A change of choice toggles both buttons, the old one off and the new one on; only the one
    // going on may act.
    connect(RadioBtnOLS, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnOLSClick();
    });
    connect(RadioBtnWLS, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnWLSClick();
    });
    connect(BtnCONTINUE, &QPushButton::clicked, this, &TFpolyregress::BtnCONTINUEClick);
    connect(BtnRETURN, &QPushButton::clicked, this, &TFpolyregress::BtnRETURNClick);
}

void TFpolyregress::FormShow()
{
    // DEGREE keeps its old value; with DEGREESPECIFIED false, CONTINUE does not use it.
    DEGREESPECIFIED = false;
    FITBYOLS = false;
    FITBYWLS = false;
}

void TFpolyregress::EdtDegreeChange()
{
    LineEditBox box(EdtDegree);
    ENTERDEGREE(host, box, fromQt(EdtDegree->text()), DEGREE, DEGREESPECIFIED, TYPING::UNDERWAY);
}

void TFpolyregress::RadioBtnOLSClick()
{
    FITBYOLS = true;
    FITBYWLS = false;
    // The weights are made when the criterion is chosen; fitByOrdinaryLeastSquares passes them on
    // as they stand.
    UNIFORMWGTS(POLYWGTS, S.DATABOX);
}

void TFpolyregress::RadioBtnWLSClick()
{
    FITBYWLS = true;
    FITBYOLS = false;
}

void TFpolyregress::BtnCONTINUEClick()
{
    // With the degree or the criterion lacking, nothing is fitted and no message is given, but the
    // steps below still run.
    if (DEGREESPECIFIED && (FITBYWLS || FITBYOLS)) {
        // The page can be opened by the main menu's key without a series.
        if (!S.THEREISDATA)
            host.message(MSGNODATAREAD);
        else if (FITBYWLS)
            fitByWeightedLeastSquares();
        else
            fitByOrdinaryLeastSquares();
    }

    // The list is emptied first because appendPlainText adds to what is there. It shows whatever
    // POLYPARAS holds, so after a visit to the weights page without a fit the earlier coefficients
    // appear again.
    Memo1->clear();
    for (const std::string& line : POLYCOEFFICIENTLINES(S.POLYPARAS)) Memo1->appendPlainText(toQt(line));

    // Back to the trend-removal page when the fit was asked for from there.
    HANDBACKTOTRENDREMOVAL(S, host);
}

void TFpolyregress::fitByWeightedLeastSquares()
{
    // The page lives on the stack, so showPage must not return before it is closed. It gets a copy
    // of DEGREE.
    TFpolyweights page(S, host, DEGREE, this);
    host.showPage(page);
    // The weights page has set the trend flags itself if, and only if, it
    // fitted a trend; leaving it with RETURN fits nothing.
}

void TFpolyregress::fitByOrdinaryLeastSquares() { FITBYORDINARYLEASTSQUARES(S, host, POLYWGTS, DEGREE); }

void TFpolyregress::BtnRETURNClick() { close(); }
