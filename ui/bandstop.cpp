/*
 * Builds the page for the counts of extra frequencies removed round each seasonal one and passes
 * the user's entries to the extraction step. A key first goes through its box's filter; the edit
 * that results is copied as text into SEASONALADDITIONS, and nothing is converted until CONTINUE
 * calls BANDSTOPCONTINUE. The quarterly and the monthly boxes share the entries from 1 up, so
 * FormShow disables the group that does not fit the data, which keeps the two from overwriting
 * each other.
 */
#include "ui/bandstop.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "steps/freqsteps.h"

namespace {
// The size of the count boxes.
constexpr int COUNTBOXWIDTH = 40;
constexpr int COUNTBOXHEIGHT = 28;
}  // namespace

TFbandstop::TFbandstop(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "BandStop Filter", parent)
{
    Label1 = makeLabel(this, "Label1", 112, 40, "BANDSTOP FREQUENCY-DOMAIN FILTER", true);
    StaticText1 = makeStaticText(this, "StaticText1", 112, 96, 720, 144,
                                 "The seasonal band stop filter removes the elements of the data\n"
                                 "at the seasonal frequencies, which are the fundamental seasonal\n"
                                 "frequency and its harmonics.\n"
                                 "\n"
                                 "Further elements adjacent to the seasonal frequencies may also\n"
                                 "be removed. Their numbers may be entered into the boxes placed\n"
                                 "above and below the seasonal frequencies, expressed in degrees.");
    Label2 = makeLabel(this, "Label2", 112, 272, "Quaterly Data");
    Lbl90 = makeLabel(this, "Lbl90", 376, 312, "90", true);
    Lbl180 = makeLabel(this, "Lbl180", 512, 312, "180", true);
    Label3 = makeLabel(this, "Label3", 112, 376, "Monthly Data");
    Lbl30 = makeLabel(this, "Lbl30", 144, 472, "30", true);
    Lbl60 = makeLabel(this, "Lbl60", 264, 472, "60", true);
    Lbl90bis = makeLabel(this, "Lbl90bis", 386, 472, "90", true);
    Lbl120 = makeLabel(this, "Lbl120", 505, 472, "120", true);
    Lbl150 = makeLabel(this, "Lbl150", 628, 472, "150", true);
    Lbl180bis = makeLabel(this, "Lbl180bis", 751, 472, "180", true);

    auto box = [this](const char* name, int x, int y) {
        return makeEdit(this, name, x, y, COUNTBOXWIDTH, COUNTBOXHEIGHT);
    };
    // There is a box below 180 degrees but none above it: 180 is the highest frequency that
    // sampled data can show, so it has neighbours on one side only. That gives three quarterly
    // boxes and, by the same rule, eleven monthly ones.
    EdtAbove90 = box("EdtAbove90", 368, 264);
    EdtBelow90 = box("EdtBelow90", 368, 344);
    EdtBelow180 = box("EdtBelow180", 512, 344);
    // The monthly columns, 30 to 180 degrees; the "Above" boxes over the
    // labels, the "Below" boxes under them.
    constexpr int COLUMNS[] = {136, 259, 382, 505, 628, 751};
    // The labels stand at 472: a box at 424 is 28 high and ends at 452, above them, and the lower
    // row starts at 512.
    constexpr int ABOVETOP = 424;
    constexpr int BELOWTOP = 512;
    EdtAbove30 = box("EdtAbove30", COLUMNS[0], ABOVETOP);
    EdtAbove60 = box("EdtAbove60", COLUMNS[1], ABOVETOP);
    EdtAbove90bis = box("EdtAbove90bis", COLUMNS[2], ABOVETOP);
    EdtAbove120 = box("EdtAbove120", COLUMNS[3], ABOVETOP);
    EdtAbove150 = box("EdtAbove150", COLUMNS[4], ABOVETOP);
    EdtBelow30 = box("EdtBelow30", COLUMNS[0], BELOWTOP);
    EdtBelow60 = box("EdtBelow60", COLUMNS[1], BELOWTOP);
    EdtBelow90bis = box("EdtBelow90bis", COLUMNS[2], BELOWTOP);
    EdtBelow120 = box("EdtBelow120", COLUMNS[3], BELOWTOP);
    EdtBelow150 = box("EdtBelow150", COLUMNS[4], BELOWTOP);
    EdtBelow180bis = box("EdtBelow180bis", COLUMNS[5], BELOWTOP);
    BtnRETURN = makeButton(this, "BtnRETURN", 136, 584, 110, 49, "&RETURN");
    BtnCONTINUE = makeButton(this, "BtnCONTINUE", 680, 576, 113, 48, "&CONTINUE");

    // The handlers of each box: its change handler and its key filter.
    struct Handlers {
        QLineEdit* box;
        void (TFbandstop::*change)();
        void (TFbandstop::*keyPress)(char&);
    };
    // Each box needs a row here; without one its text would not reach the session and its keys
    // would not be filtered. The order of the rows is free, as each handler carries its own entry
    // number.
    const Handlers handlers[] = {
        {EdtBelow90, &TFbandstop::EdtBelow90Change, &TFbandstop::EdtBelow90KeyPress},
        {EdtAbove90, &TFbandstop::EdtAbove90Change, &TFbandstop::EdtAbove90KeyPress},
        {EdtBelow180, &TFbandstop::EdtBelow180Change, &TFbandstop::EdtBelow180KeyPress},
        {EdtBelow30, &TFbandstop::EdtBelow30Change, &TFbandstop::EdtBelow30KeyPress},
        {EdtAbove30, &TFbandstop::EdtAbove30Change, &TFbandstop::EdtAbove30KeyPress},
        {EdtBelow60, &TFbandstop::EdtBelow60Change, &TFbandstop::EdtBelow60KeyPress},
        {EdtAbove60, &TFbandstop::EdtAbove60Change, &TFbandstop::EdtAbove60KeyPress},
        {EdtBelow90bis, &TFbandstop::EdtBelow90bisChange, &TFbandstop::EdtBelow90bisKeyPress},
        {EdtAbove90bis, &TFbandstop::EdtAbove90bisChange, &TFbandstop::EdtAbove90bisKeyPress},
        {EdtBelow120, &TFbandstop::EdtBelow120Change, &TFbandstop::EdtBelow120KeyPress},
        {EdtAbove120, &TFbandstop::EdtAbove120Change, &TFbandstop::EdtAbove120KeyPress},
        {EdtBelow150, &TFbandstop::EdtBelow150Change, &TFbandstop::EdtBelow150KeyPress},
        {EdtAbove150, &TFbandstop::EdtAbove150Change, &TFbandstop::EdtAbove150KeyPress},
        {EdtBelow180bis, &TFbandstop::EdtBelow180bisChange, &TFbandstop::EdtBelow180bisKeyPress},
    };
    // Both lambdas copy h, since the table is a local that is gone by the time the first key is
    // pressed.
    for (const Handlers& h : handlers) {
        // Changes made by the user only: the boxes show empty at each showing
        // without clearing the texts kept from an earlier one.
        connect(h.box, &QLineEdit::textEdited, this, [this, h](const QString&) { (this->*h.change)(); });
        filterKeys(h.box, [this, h](char& key) { (this->*h.keyPress)(key); });
    }
    connect(BtnCONTINUE, &QPushButton::clicked, this, &TFbandstop::BtnCONTINUEClick);
    connect(BtnRETURN, &QPushButton::clicked, this, &TFbandstop::BtnRETURNClick);
}

// It only disables, so with data neither monthly nor quarterly both groups stay open.
void TFbandstop::FormShow()
{
    QLineEdit* const quarterly[] = {EdtBelow90, EdtAbove90, EdtBelow180};
    QLineEdit* const monthly[] = {EdtBelow30,  EdtAbove30,  EdtBelow60,  EdtAbove60,  EdtBelow90bis, EdtAbove90bis,
                                  EdtBelow120, EdtAbove120, EdtBelow150, EdtAbove150, EdtBelow180bis};
    if (S.DATABOX.DATAFREQUENCY == MONTHLY)
        for (QLineEdit* box : quarterly) box->setEnabled(false);
    if (S.DATABOX.DATAFREQUENCY == QUARTERLY)
        for (QLineEdit* box : monthly) box->setEnabled(false);
}

// Takes the whole text, so deleting and pasting are followed as well as typing, and an emptied box
// stores an empty text. A 2 typed into an empty EdtAbove60 puts "2" in entry 4.
void TFbandstop::boxChanged(QLineEdit* box, std::int32_t entry) { S.SEASONALADDITIONS[entry] = fromQt(box->text()); }

void TFbandstop::integerKey(char& key) { filterKey(host, integerKeys, key); }

// Differs from integerKey in the key set alone, above60Keys, which brings this box's own message.
void TFbandstop::EdtAbove60KeyPress(char& key) { filterKey(host, above60Keys, key); }

void TFbandstop::BtnCONTINUEClick()
{
    // A false result means the counts were refused: the page stays open with the texts in place
    // for correction.
    if (BANDSTOPCONTINUE(S, host)) close();
}

// The texts typed so far stay in SEASONALADDITIONS, since each edit stored them at once.
void TFbandstop::BtnRETURNClick() { close(); }
