/*
 * Builds a page that lets the user pick one of two trend filters, edit its parameters and apply it
 * to the session's series. Choosing a radio button drives the rest: its handler enables that
 * filter's boxes, empties the other's and fills in defaults taken from the session. Keys typed
 * into a box pass through a key rule first, and a click on the list hands the box texts to the
 * step functions, which do the computing.
 */
#include "ui/hamiltonfilters.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "steps/filterchoice.h"
#include "steps/hamiltonsteps.h"
#include "ui/comparefilters.h"

// The row positions are the values ListBoxClick tests (0 and 2), so inserting or reordering a row
// means changing that method too.
const char* const HAMILTONLISTROWS[3] = {"1. Apply the Filter", "", "2. Compare Several Filters"};

TFhamiltonfilters::TFhamiltonfilters(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Hamilton and One-Sided Filters", parent)
{
    Label1 = makeLabel(this, "Label1", 64, 24, "THE HAMILTON AND ONE-SIDED HODRICK--PRESCOTT FILTERS", true);
    // The count p + h - 1 arises because a point needs p values ending h periods earlier: with h =
    // 8 and p = 4 the first fitted point is the 12th, which leaves 11 without a trend.
    StaticText1 = makeStaticText(this, "StaticText1", 64, 60, 792, 148,
                                 "The Hamilton filter projects the data h periods ahead on their\n"
                                 "latest p values by least squares. The fitted values form the trend\n"
                                 "and the errors form the cycle; the first p + h - 1 points have none.\n"
                                 "\n"
                                 "The one-sided Hodrick-Prescott filter takes the trend at each point\n"
                                 "from the data up to that point only, as they were known at the time.");
    GroupBox1 = makeGroup(this, "GroupBox1", 64, 224, 360, 112, "Filter Family");
    // Both buttons have GroupBox1 as parent, which makes them mutually exclusive. Neither starts
    // checked, so ListBoxClick must handle the case of no choice.
    RadioBtnHamilton = makeRadio(GroupBox1, "RadioBtnHamilton", 24, 24, "Hamilton Regression");
    RadioBtnOneSided = makeRadio(GroupBox1, "RadioBtnOneSided", 24, 64, "One-Sided Hodrick--Prescott");

    LblHorizon = makeLabel(this, "LblHorizon", 456, 236, "Horizon h");
    EditHorizon = makeEdit(this, "EditHorizon", 672, 232, 80, 28);
    LblLags = makeLabel(this, "LblLags", 456, 276, "Lags p");
    EditLags = makeEdit(this, "EditLags", 672, 272, 80, 28);
    LblSmoothing = makeLabel(this, "LblSmoothing", 456, 316, "Smoothing Lambda");
    EditLambda = makeEdit(this, "EditLambda", 672, 312, 80, 28);

    const QString hamiltonHint = QStringLiteral(
        "The usual values look two years ahead from a year of data:\n"
        "    h = 2 and p = 1 for annual data,\n"
        "    h = 8 and p = 4 for quarterly data,\n"
        "    h = 24 and p = 12 for monthly data.");
    const QString lambdaHint = QStringLiteral(
        "The conventional values for the smoothing parameter are\n"
        "    100 for annual data,\n"
        "    1,600 for quarterly data,\n"
        "    14,400 for monthly data.");
    // The casts give the list a single element type; labels and edit boxes mixed without them
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(LblHorizon), static_cast<QWidget*>(EditHorizon),
                       static_cast<QWidget*>(LblLags), static_cast<QWidget*>(EditLags)})
        w->setToolTip(hamiltonHint);
    LblSmoothing->setToolTip(lambdaHint);
    EditLambda->setToolTip(lambdaHint);

    ListBox = makeList(this, "ListBox", 64, 400, 480, 68);
    setListRows(ListBox, std::vector<std::string>(std::begin(HAMILTONLISTROWS), std::end(HAMILTONLISTROWS)));
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 576, 133, 41, "&RETURN");

    // A switch of filter toggles both buttons, one off and one on; the test of on lets only the
    // newly chosen one act. Clicking a button that is already checked toggles nothing, so typed
    // values stay.
    connect(RadioBtnHamilton, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnHamiltonChange();
    });
    connect(RadioBtnOneSided, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnOneSidedChange();
    });
    filterKeys(EditHorizon, [this](char& key) { EditHorizonKeyPress(key); });
    filterKeys(EditLags, [this](char& key) { EditLagsKeyPress(key); });
    filterKeys(EditLambda, [this](char& key) { EditLambdaKeyPress(key); });
    connect(ListBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBoxClick(ListBox->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFhamiltonfilters::BtnRETURNClick);
}

void TFhamiltonfilters::FormShow() { enableParameters(false, false); }

void TFhamiltonfilters::enableParameters(bool hamilton, bool oneSided)
{
    for (QWidget* w : {static_cast<QWidget*>(LblHorizon), static_cast<QWidget*>(EditHorizon),
                       static_cast<QWidget*>(LblLags), static_cast<QWidget*>(EditLags)})
        w->setEnabled(hamilton);
    LblSmoothing->setEnabled(oneSided);
    EditLambda->setEnabled(oneSided);
}

void TFhamiltonfilters::RadioBtnHamiltonChange()
{
    enableParameters(true, false);
    const HamiltonBoxTexts texts = hamiltonDefaultTexts(S);
    EditHorizon->setText(toQt(texts.horizon));
    EditLags->setText(toQt(texts.lags));
    // Parameters typed for the other filter are not kept: switching away and back brings the
    // defaults again.
    EditLambda->clear();
}

void TFhamiltonfilters::RadioBtnOneSidedChange()
{
    enableParameters(false, true);
    EditHorizon->clear();
    EditLags->clear();
    EditLambda->setText(toQt(conventionalLambdaText(S)));
}

// Horizon and lags share the integer rule, while lambda has the wider numeric one. A key set to 0
// here is swallowed by the event filter that filterKeys installed.
void TFhamiltonfilters::EditHorizonKeyPress(char& key) { filterKey(host, integerKeys, key); }
void TFhamiltonfilters::EditLagsKeyPress(char& key) { filterKey(host, integerKeys, key); }
void TFhamiltonfilters::EditLambdaKeyPress(char& key) { filterKey(host, numericKeys, key); }

void TFhamiltonfilters::ListBoxClick(int INDEX)
{
    // The comparison comes first because it needs no filter chosen on this page.
    if (INDEX == 2) {
        openPage<TFcomparefilters>();
        return;
    }
    if (INDEX != 0) return;
    if (RadioBtnHamilton->isChecked()) {
        // These wrappers only borrow the edit boxes and last for this call; through them the step
        // can colour or empty the box, while the text itself is passed separately.
        LineEditBox horizon(EditHorizon), lags(EditLags);
        applyHamilton(S, host, horizon, fromQt(EditHorizon->text()), lags, fromQt(EditLags->text()));
    } else if (RadioBtnOneSided->isChecked()) {
        LineEditBox lambda(EditLambda);
        applyOneSidedHp(S, host, lambda, fromQt(EditLambda->text()));
    } else {
        host.message(msgNoFilterChosen);
    }
}

void TFhamiltonfilters::BtnRETURNClick() { close(); }
