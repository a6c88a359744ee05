/*
 * Lets the user pick a filter family, type its parameters and start an action from a list. A
 * family button records the family through CHOOSEWIENERFAMILY and opens only the boxes which that
 * family uses. The key filters look at single keystrokes, so the texts as a whole are judged only
 * when a list row is clicked: ListBoxClick then hands all four, with the row index, to
 * WIENERLISTCLICK. A family should therefore be chosen before the list is used.
 */
#include "ui/wienerfilters.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TFwienerfilters::TFwienerfilters(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Wiener--Kolmogorov Filters", parent)
{
    Label1 = makeLabel(this, "Label1", 64, 24, "WIENER--KOLMOGOROV LOWPASS FILTERS", true);
    StaticText1 = makeStaticText(this, "StaticText1", 64, 60, 792, 148,
                                 "A high-order Butterworth filter has a sharp cut off. \n"
                                 "\n"
                                 "The second-order Hodrick-Prescott filter has a transition that is \n"
                                 "governed by the smoothing parameter or signal/noise ratio. \n"
                                 "\n"
                                 "The stop bands of the Seasonal Adjustment filter become narrower as\n"
                                 "the pole parameter approaches unity.");
    GroupBox1 = makeGroup(this, "GroupBox1", 64, 224, 296, 152, "Filter Family");
    // The buttons are placed relative to the group box: 24, 24 inside a group at 64, 224 comes to
    // 88, 248 on the page.
    RadioBtnButter = makeRadio(GroupBox1, "RadioBtnButter", 24, 24, "Butterworth");
    RadioBtnLeser = makeRadio(GroupBox1, "RadioBtnLeser", 24, 64, "Hodrick--Prescott");
    RadioBtnSeasonal = makeRadio(GroupBox1, "RadioBtnSeasonal", 24, 104, "Seasonal-Adjustment");

    LblFilterOrder = makeLabel(this, "LblFilterOrder", 408, 236, "Filter Order");
    EditOrder = makeEdit(this, "EditOrder", 624, 232, 80, 28);
    LblCutOff = makeLabel(this, "LblCutOff", 408, 276, "Cut-Off Frequency");
    EditCutOff = makeEdit(this, "EditCutOff", 624, 272, 80, 28);
    LblDegrees = makeLabel(this, "LblDegrees", 720, 276, "Degrees");
    LblSmoothing = makeLabel(this, "LblSmoothing", 408, 316, "Smoothing Lambda");
    EditLambda = makeEdit(this, "EditLambda", 624, 312, 80, 28);
    LblPole = makeLabel(this, "LblPole", 408, 356, "Pole Parameter");
    EditPole = makeEdit(this, "EditPole", 624, 352, 80, 28);

    // Each hint is set on both the label and its box. The hints only inform; nothing in this class
    // enforces the ranges they give.
    const QString orderHint = QStringLiteral("The filter order is an integer value fom 0 to 15.");
    const QString cutOffHint = QStringLiteral("The cut-off frequency must lie in the interval (0, 180).");
    const QString lambdaHint = QStringLiteral(
        "The conventional values for the smoothing parameter are\n"
        "    100 for annual data,\n"
        "    1,600 for quarterly data,\n"
        "    14,400 for monthly data.");
    const QString poleHint = QStringLiteral("The pole parameter must lie in the interval (0, 1).");
    LblFilterOrder->setToolTip(orderHint);
    EditOrder->setToolTip(orderHint);
    LblCutOff->setToolTip(cutOffHint);
    EditCutOff->setToolTip(cutOffHint);
    LblSmoothing->setToolTip(lambdaHint);
    EditLambda->setToolTip(lambdaHint);
    LblPole->setToolTip(poleHint);
    EditPole->setToolTip(poleHint);

    ListBox = makeList(this, "ListBox", 64, 400, 480, 148);
    // The empty strings are spacer rows that count as rows too, so the four actions have the
    // indexes 0, 2, 4 and 6. Adding or removing a spacer shifts the index that ListBoxClick passes
    // on.
    setListRows(ListBox, {"1. Plot the Pole-Zero Diagram", "", "2. Plot the Frequency Response Function", "",
                          "3. Plot the Impulse Response Function", "", "4. Apply the Filter"});
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 576, 133, 41, "&RETURN");

    // Moving from one family to another emits toggled twice, once for the button going off and
    // once for the one going on. The test of on lets only the newly chosen family act. Clicking
    // the button already chosen emits nothing, so the typed values stay.
    connect(RadioBtnButter, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnButterChange();
    });
    connect(RadioBtnLeser, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnLeserChange();
    });
    connect(RadioBtnSeasonal, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnSeasonalChange();
    });
    // The key is taken by reference through the lambda, so that the handler can change it to 0 and
    // have it discarded.
    filterKeys(EditCutOff, [this](char& key) { EditCutOffKeyPress(key); });
    filterKeys(EditOrder, [this](char& key) { EditOrderKeyPress(key); });
    filterKeys(EditLambda, [this](char& key) { EditLambdaKeyPress(key); });
    filterKeys(EditPole, [this](char& key) { EditPoleKeyPress(key); });
    connect(ListBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBoxClick(ListBox->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFwienerfilters::BtnRETURNClick);
}

void TFwienerfilters::FormShow() { enableParameters(false, false, false); }

void TFwienerfilters::enableParameters(bool butterworth, bool lambda, bool pole)
{
    // The casts give the braced list one element type; boxes and labels have different pointer
    // types, from which the loop could not deduce one.
    for (QWidget* w :
         {static_cast<QWidget*>(EditOrder), static_cast<QWidget*>(EditCutOff), static_cast<QWidget*>(LblFilterOrder),
          static_cast<QWidget*>(LblCutOff), static_cast<QWidget*>(LblDegrees)})
        w->setEnabled(butterworth);
    EditLambda->setEnabled(lambda);
    LblSmoothing->setEnabled(lambda);
    EditPole->setEnabled(pole);
    LblPole->setEnabled(pole);
}

void TFwienerfilters::RadioBtnButterChange()
{
    CHOOSEWIENERFAMILY(S, BUTTERWORTH);
    enableParameters(true, false, false);
    // All four boxes are emptied, the disabled ones included, because ListBoxClick reads every box
    // whatever the family. No value of the previous family is left behind.
    for (QLineEdit* box : {EditOrder, EditCutOff, EditLambda, EditPole}) box->clear();
}

void TFwienerfilters::RadioBtnLeserChange()
{
    CHOOSEWIENERFAMILY(S, HODRICKPRESCOTT);
    enableParameters(false, true, false);
    for (QLineEdit* box : {EditOrder, EditCutOff, EditLambda, EditPole}) box->clear();
}

void TFwienerfilters::RadioBtnSeasonalChange()
{
    CHOOSEWIENERFAMILY(S, DESEASONING);
    // Lambda is shared with the Hodrick-Prescott family, the pole is used by this family alone.
    // Both boxes stay enabled, so the texts filled in below are starting values that the user may
    // overwrite.
    enableParameters(false, true, true);
    EditOrder->clear();
    EditCutOff->clear();
    EditLambda->setText(toQt(SEASONALLAMBDATEXT));
    EditPole->setText(toQt(SEASONALPOLETEXT));
}

void TFwienerfilters::EditCutOffKeyPress(char& key) { filterKey(host, numericKeys, key); }
// Only the order takes integerKeys; the other three boxes take numericKeys.
void TFwienerfilters::EditOrderKeyPress(char& key) { filterKey(host, integerKeys, key); }
void TFwienerfilters::EditLambdaKeyPress(char& key) { filterKey(host, numericKeys, key); }
void TFwienerfilters::EditPoleKeyPress(char& key) { filterKey(host, numericKeys, key); }

void TFwienerfilters::ListBoxClick(int INDEX)
{
    // These wrappers are locals declared ahead of boxes, so they live until WIENERLISTCLICK has
    // returned.
    LineEditBox cutOff(EditCutOff), order(EditOrder), lambda(EditLambda), pole(EditPole);
    // The entries are matched by position: cut-off, order, lambda, pole, which is not the order on
    // the page, where the filter order comes first. The texts are read afresh at each click.
    const WIENERBOXES boxes = {
        {cutOff, fromQt(EditCutOff->text())},
        {order, fromQt(EditOrder->text())},
        {lambda, fromQt(EditLambda->text())},
        {pole, fromQt(EditPole->text())},
    };
    // FLAGS is a member, not a local, so what the checks found outlasts the click.
    WIENERLISTCLICK(S, host, INDEX, boxes, FLAGS);
}

void TFwienerfilters::BtnRETURNClick() { close(); }
