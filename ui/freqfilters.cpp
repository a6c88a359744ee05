/*
 * Prepares the data for a frequency-domain filter, offering either the removal of a trend or the
 * insertion of a synthetic segment. FormShow asks the session whether a trend remains and disables
 * the group of choices that does not apply. Choosing a segment reveals the length box, and
 * CONTINUE passes the choice and the typed length to TRENDREMOVALCONTINUE, whose answer decides
 * whether the dialog closes. Choosing a polynomial trend leaves the dialog at once, without
 * CONTINUE.
 */
#include "ui/freqfilters.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// A text whose lines are separated by carriage returns, for a label.
std::string withLineBreaks(std::string text)
{
    // The text was taken by value, so the caller's note keeps its carriage returns. One character
    // replaces another, so the length does not change.
    for (char& c : text)
        if (c == CR) c = '\n';
    return text;
}
}  // namespace

TFfreqfilters::TFfreqfilters(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Frequency Filters", parent)
{
    Label1 = makeLabel(this, "Label1", 69, 20, "FREQUENCY-DOMAIN FILTERS", true);
    StaticText1 = makeStaticText(this, "StaticText1", 65, 64, 776, 184,
                                 "The data subject to a frequency-domain filter constitute a circular or\n"
                                 "a periodic sequence. There should be no overall trend in the data and\n"
                                 "no disjunctions at the points where the end of the sample is joined to\n"
                                 "its beginning.\n"
                                 "\n"
                                 "A trend can be eliminated by twofold differencing. A superior recourse\n"
                                 "is to apply the filter to the residual deviations of the data from an \n"
                                 "estimated trend. A segment of synthetic data may be inserted between\n"
                                 "the beginning and the end to assist in making a transition.");
    LblTrendAlert = makeLabel(this, "LblTrendAlert", 64, 264, "", true);
    GroupBoxTrendRemoval = makeGroup(this, "GroupBoxTrendRemoval", 69, 312, 351, 105, "Remove the Trend");
    RadioBtnDifferences =
        makeRadio(GroupBoxTrendRemoval, "RadioBtnDifferences", 26, 8, "Take twofold differnces", true);
    RadioBtnPolynome = makeRadio(GroupBoxTrendRemoval, "RadioBtnPolynome", 26, 48, "Extract a polynomial trend");
    GroupBoxExtrapolations =
        makeGroup(this, "GroupBoxExtrapolations", 464, 312, 347, 105, "Insert a Synthetic Segment");
    RadioBtnTaper = makeRadio(GroupBoxExtrapolations, "RadioBtnTaper", 27, 8, "Tapered extrapolations");
    RadioBtnLogistic = makeRadio(GroupBoxExtrapolations, "RadioBtnLogistic", 27, 48, "A logistic transition");
    StaticText2 = makeStaticText(this, "StaticText2", 69, 448, 772, 62, "");
    LblLength = makeLabel(this, "LblLength", 320, 536, "The length");
    EdtLength = makeEdit(this, "EdtLength", 448, 528, 77, 28);
    BtnRETURN = makeButton(this, "BtnRETURN", 79, 561, 143, 45, "&RETURN");
    BtnCONTINUE = makeButton(this, "BtnCONTINUE", 680, 561, 135, 45, "&CONTINUE");

    connect(RadioBtnDifferences, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnDifferencesChange();
    });
    connect(RadioBtnPolynome, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnPolynomeChange();
    });
    connect(RadioBtnTaper, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnTaperChange();
    });
    connect(RadioBtnLogistic, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnLogisticChange();
    });
    filterKeys(EdtLength, [this](char& key) { EdtLengthKeyPress(key); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFfreqfilters::BtnRETURNClick);
    connect(BtnCONTINUE, &QPushButton::clicked, this, &TFfreqfilters::BtnCONTINUEClick);
}

void TFfreqfilters::FormShow()
{
    // No segment is chosen yet, so the length entry stays out of sight until askForLength brings
    // it back.
    EdtLength->setEnabled(false);
    EdtLength->hide();
    LblLength->hide();
    // Disabling a group box disables the buttons inside it, so one call closes off a whole set of
    // choices: the segments while a trend remains, the trend removal once there is none.
    if (TRENDTOREMOVE(S)) {
        setLabelCaption(LblTrendAlert, TRENDALERT);
        GroupBoxExtrapolations->setEnabled(false);
        // Checking the button from code emits toggled as a click would. That is harmless for this
        // button, whose handler is empty; checking RadioBtnPolynome here would close the dialog
        // while it is being shown.
        RadioBtnDifferences->setChecked(true);
        StaticText2->setText(toQt(withLineBreaks(DIFFERENCINGNOTE)));
    } else {
        setLabelCaption(LblTrendAlert, NOTRENDALERT);
        GroupBoxTrendRemoval->setEnabled(false);
    }
    PROCEED = true;
    OPENTRENDREMOVAL(S);
}

// The twofold differencing itself is done by the frequency-filter page.
void TFfreqfilters::RadioBtnDifferencesChange() {}

void TFfreqfilters::RadioBtnPolynomeChange()
{
    // Closed before the call, because the polynomial dialog opens a dialog of this kind itself; in
    // the other order this one would stay open for as long as the call runs.
    close();
    CHOOSEPOLYNOMIALTREND(S, host);
}

void TFfreqfilters::askForLength(const std::string& note)
{
    // Undoes what FormShow hid and disabled. The box is not emptied, so a length typed for the
    // taper is still there after a change to the logistic transition, and only the note differs.
    EdtLength->setEnabled(true);
    EdtLength->show();
    LblLength->show();
    StaticText2->setText(toQt(withLineBreaks(note)));
}

void TFfreqfilters::RadioBtnTaperChange() { askForLength(TAPERNOTE); }

// Unlike the taper's fixed note, this one is made for the frequency of the data at the moment of
// the choice.
void TFfreqfilters::RadioBtnLogisticChange() { askForLength(MORPHNOTE(S.DATABOX.DATAFREQUENCY)); }

void TFfreqfilters::EdtLengthKeyPress(char& key) { filterKey(host, lengthKeys, key); }

void TFfreqfilters::BtnRETURNClick()
{
    // The session is dealt with before the dialog closes, so the opener finds it already up to
    // date.
    TRENDREMOVALRETURN(S);
    close();
}

void TFfreqfilters::BtnCONTINUEClick()
{
    // Stays NONE when neither button is checked, as when the segments are disabled because of a
    // trend. If both were checked the taper would win, being tested last.
    SEGMENTCHOICE choice = SEGMENTCHOICE::NONE;
    if (RadioBtnLogistic->isChecked()) choice = SEGMENTCHOICE::MORPH;
    if (RadioBtnTaper->isChecked()) choice = SEGMENTCHOICE::TAPER;
    // The dialog closes only on a true result; otherwise it stays open with the typed length in
    // place for correction. PROCEED and POINTS are members, so they outlast the click.
    if (TRENDREMOVALCONTINUE(S, host, choice, fromQt(EdtLength->text()), PROCEED, POINTS)) close();
}
