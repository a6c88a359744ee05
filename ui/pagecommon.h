// What every page of the program shares: the fixed 920 x 680 window in the
// fixed-pitch Courier New face, the set-up that runs once when a page is first
// shown, and small factories that place labels, buttons, edit boxes, list
// boxes, group boxes, radio buttons and check boxes at given pixel positions
// and sizes. Each control's objectName is its control name (BtnRETURN,
// ListMain, ...), so tests can find it with findChild.
//
// A typical page:
//
//   class TFsomething : public TFpage {
//       Q_OBJECT
//   public:
//       TFsomething(SESSION& S, PageHost& host, QWidget* parent = nullptr)
//           : TFpage(S, host, "Some Page", parent)
//       {
//           makeLabel(this, "Label1", 64, 40, "SOME TITLE", true);
//           BtnRETURN = makeButton(this, "BtnRETURN", 64, 560, 133, 41, "&RETURN");
//           connect(BtnRETURN, &QPushButton::clicked, this, &TFsomething::BtnRETURNClick);
//       }
//       void BtnRETURNClick() { close(); }
//   protected:
//       void FormShow() override { ... }   // once, when first shown
//   };
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include "core/globals.h"
#include "steps/stepcommon.h"
#include "ui/pagehost.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class QKeyEvent;
class QShowEvent;

// Size of every page, in pixels.
constexpr int PAGEWIDTH = 920;
constexpr int PAGEHEIGHT = 680;
// Pixel sizes of the page font: body text and bold titles.
constexpr int BODYPIXELS = 18;
constexpr int TITLEPIXELS = 20;
// Height of a row of the list menus.
constexpr int LISTROWHEIGHT = 20;

// "Courier New" at the given pixel size, falling back to the system's
// fixed-pitch face where Courier New itself is missing.
QFont pageFont(int pixelSize = BODYPIXELS, bool bold = false);

// A std::string (8-bit text) for a Qt control, and back.
QString toQt(const std::string& text);
std::string fromQt(const QString& text);

// The base of every page: a modal dialog of fixed size with the given caption
// and the page font, holding the session and the host. FormShow runs once,
// when the page is first shown.
class TFpage : public QDialog {
    Q_OBJECT
public:
    TFpage(SESSION& S, PageHost& host, const char* caption, QWidget* parent = nullptr);

protected:
    // The page's set-up (builds lists, fills boxes); runs once.
    virtual void FormShow() {}
    void showEvent(QShowEvent* event) override;
    // Escape does not close a page: pages close by RETURN or the close box.
    void keyPressEvent(QKeyEvent* event) override;

    // Routes every printable key typed anywhere on the page (whatever control
    // has the focus) to handler, before the control sees it; the key is then
    // discarded. Call once, after all controls are made.
    void previewKeys(std::function<void(char)> handler);

    // Opens another page over this one: creates it, shows it modally through
    // the host and destroys it when it closes.
    template <class PAGE>
    void openPage()
    {
        PAGE page(S, host, this);
        host.showPage(page);
    }

    SESSION& S;
    PageHost& host;

private:
    bool setUpDone_ = false;
};

// An edit box as the steps' checks see it (steps/stepcommon.h): a refused
// text turns red, and the box can be emptied.
class LineEditBox : public EntryBox {
public:
    explicit LineEditBox(QLineEdit* box) : box_(box) {}
    void markRefused(bool refused) override;
    void empty() override;

private:
    QLineEdit* box_;
};

// Makes a page (or any dialog) the fixed-size page window with the caption and
// the page font. TFpage does this itself.
void setupPage(QDialog& page, const char* caption);

// An auto-sized label at (x, y); bold titles use the 20-pixel bold font.
QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const std::string& text, bool bold = false);
// Replaces a label's caption and resizes it to fit.
void setLabelCaption(QLabel* label, const std::string& text);
// A static text block of fixed size; lines are separated by '\n'.
QLabel* makeStaticText(QWidget* parent, const char* name, int x, int y, int w, int h, const std::string& text,
                       bool wordWrap = false);
// A push button; '&' marks the accelerator letter ("&RETURN").
QPushButton* makeButton(QWidget* parent, const char* name, int x, int y, int w, int h, const std::string& text);
// A one-line edit box.
QLineEdit* makeEdit(QWidget* parent, const char* name, int x, int y, int w, int h, const std::string& text = "");
// A list box in the button-face colour with 20-pixel rows.
QListWidget* makeList(QWidget* parent, const char* name, int x, int y, int w, int h);
// Replaces the rows of a list box; an empty string makes an empty row.
void setListRows(QListWidget* list, const std::vector<std::string>& rows);

// The list menus offer one row per available item, each followed by an empty
// row. Fills the list with the offered items of texts[0 .. count - 1] and
// sets *index[k] to the row of item k, or to ITEMNOTOFFERED; the selection
// rests on the last item offered.
constexpr std::int32_t ITEMNOTOFFERED = 99;
void FILLOFFEREDITEMS(QListWidget* list, int count, const char* const texts[], const bool offered[],
                      std::int32_t* const index[]);

// The colour of an edit box's text (black for a valid entry, red for one refused).
void setEditTextColour(QLineEdit* box, const QColor& colour);
// A group box; an empty title gives a frame without caption. Its children are
// placed relative to its top-left corner.
QGroupBox* makeGroup(QWidget* parent, const char* name, int x, int y, int w, int h, const std::string& title);
// A radio button; radio buttons sharing a parent are mutually exclusive.
QRadioButton* makeRadio(QWidget* parent, const char* name, int x, int y, const std::string& text, bool checked = false);
// A check box.
QCheckBox* makeCheck(QWidget* parent, const char* name, int x, int y, const std::string& text, bool checked = false);

// The keys typed into the edit boxes. Every page routes the keys of a box
// through its KeyPress handler, named after the box, and the handler of a box
// that takes only certain keys passes them through the one key filter:
//
//   filterKeys(EdtFilterSpan, [this](char& key) { EdtFilterSpanKeyPress(key); });
//   void TFfinitefilters::EdtFilterSpanKeyPress(char& key) { filterKey(host, firKeys(FIRBOX::SPAN), key); }
//
// Installs a key filter on an edit box: every printable key (and backspace)
// typed into it is first passed to handler, which may set the key to 0 to
// discard it (e.g. after a message), as a KeyPress handler does. Keys held
// with Ctrl are the box's shortcuts (paste, undo) and pass: a page whose box
// must hold certain characters only checks what they put in it when its text
// changes.
void filterKeys(QLineEdit* edit, std::function<void(char& key)> handler);
// The one key filter of the boxes (keyPasses of steps/typedtext.h): a key the
// box's rule refuses is discarded (set to 0) after the rule's message.
void filterKey(Host& host, const KeyRule& rule, char& key);

// Calls handler whenever the keyboard focus leaves the widget for another
// control of the same window.
void onFocusLost(QWidget* widget, std::function<void()> handler);
// Calls handler when the widget receives the focus from another control of
// its window: by the keyboard, the mouse or the program. The focus coming
// back when a message box or another window closes does not count, so advice
// that a box shows on entry is not shown again when its own message box
// closes.
void onFocusGained(QWidget* widget, std::function<void()> handler);

// Ends the program at once: every open page returns and the event loop ends.
void ENDPROGRAM();
// Replaces what ENDPROGRAM does (an empty function restores the default);
// tests use it to see that the program would end.
void setProgramEnd(std::function<void()> hook);
