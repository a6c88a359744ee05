#include "ui/pagecommon.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Passes typed characters to a page's key handler before the focused control
// sees them; the character is then consumed.
class KeyPreviewFilter : public QObject {
public:
    KeyPreviewFilter(QObject* owner, std::function<void(char)> handler) : QObject(owner), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1) return false;
        const QChar c = text.at(0);
        if (c.unicode() < 32 || c.unicode() > 126) return false;
        // The space bar presses the button that has the focus; no page key
        // handler uses the space.
        if (c == QLatin1Char(' ') && qobject_cast<QAbstractButton*>(watched) != nullptr) return false;
        handler_(static_cast<char>(c.unicode()));
        return true;
    }

private:
    std::function<void(char)> handler_;
};

// The key filter of one edit box: printable keys and backspace go to the
// handler first, which discards a key by setting it to 0.
class EditKeyFilter : public QObject {
public:
    EditKeyFilter(QObject* owner, std::function<void(char&)> handler) : QObject(owner), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (Ctrl+V, Ctrl+Z, ...) are the box's own; what they put in
        // the box is checked when its text changes.
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier)) return false;
        const QString text = key->text();
        if (text.size() != 1) return false;  // arrows, shifts, ... pass untouched
        const QChar c = text.at(0);
        if (c.unicode() > 255) {  // outside 8-bit text: refuse as the handler would refuse any letter
            char k = '?';
            handler_(k);
            return true;
        }
        const bool printable = c.unicode() >= 32 && c.unicode() != 127;
        if (!printable && c.unicode() != 8) return false;  // Enter, Tab, Escape ... pass
        char k = static_cast<char>(c.unicode());
        handler_(k);
        return k == 0;  // a discarded key never reaches the box
    }

private:
    std::function<void(char&)> handler_;
};

class FocusLostFilter : public QObject {
public:
    FocusLostFilter(QObject* owner, std::function<void()> handler) : QObject(owner), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a move of the focus to another control of the same window
        // counts; switching to a message box or another window does not.
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) handler_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

class FocusGainedFilter : public QObject {
public:
    FocusGainedFilter(QObject* owner, std::function<void()> handler) : QObject(owner), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::OtherFocusReason: handler_(); break;
            default: break;  // the window becoming active again, a popup closing, ...
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

void place(QWidget* w, const char* name, int x, int y)
{
    w->setObjectName(QString::fromLatin1(name));
    w->move(x, y);
}

}  // namespace

QFont pageFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QString toQt(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQt(const QString& text) { return text.toLocal8Bit().toStdString(); }

void setupPage(QDialog& page, const char* caption)
{
    page.setWindowTitle(QString::fromLatin1(caption));
    page.setFixedSize(PAGEWIDTH, PAGEHEIGHT);
    page.setFont(pageFont());
    page.setSizeGripEnabled(false);
}

TFpage::TFpage(SESSION& session, PageHost& pageHost, const char* caption, QWidget* parent)
    : QDialog(parent), S(session), host(pageHost)
{
    setupPage(*this, caption);
}

void TFpage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The page's set-up runs once, when the page is first shown.
    if (setUpDone_) return;
    setUpDone_ = true;
    FormShow();
}

void TFpage::keyPressEvent(QKeyEvent* event)
{
    // A page closes by its RETURN button or the window's close box only, not
    // by the Escape key that a dialog would otherwise take as Cancel.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFpage::previewKeys(std::function<void(char)> handler)
{
    auto* filter = new KeyPreviewFilter(this, std::move(handler));
    installEventFilter(filter);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(filter);
}

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const std::string& text, bool bold)
{
    auto* label = new QLabel(toQt(text), parent);
    place(label, name, x, y);
    label->setTextFormat(Qt::PlainText);
    if (bold) label->setFont(pageFont(TITLEPIXELS, true));
    label->adjustSize();
    return label;
}

void setLabelCaption(QLabel* label, const std::string& text)
{
    label->setText(toQt(text));
    label->adjustSize();
}

QLabel* makeStaticText(QWidget* parent, const char* name, int x, int y, int w, int h, const std::string& text,
                       bool wordWrap)
{
    auto* label = new QLabel(toQt(text), parent);
    place(label, name, x, y);
    label->resize(w, h);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, int x, int y, int w, int h, const std::string& text)
{
    auto* button = new QPushButton(toQt(text), parent);
    place(button, name, x, y);
    button->resize(w, h);
    // Enter must not press a button the user did not choose.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int x, int y, int w, int h, const std::string& text)
{
    auto* edit = new QLineEdit(toQt(text), parent);
    place(edit, name, x, y);
    edit->resize(w, h);
    return edit;
}

QListWidget* makeList(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* list = new QListWidget(parent);
    place(list, name, x, y);
    list->resize(w, h);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    list->setPalette(pal);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void setListRows(QListWidget* list, const std::vector<std::string>& rows)
{
    list->clear();
    for (const std::string& text : rows) {
        auto* item = new QListWidgetItem(toQt(text), list);
        item->setSizeHint(QSize(0, LISTROWHEIGHT));
    }
}

void FILLOFFEREDITEMS(QListWidget* list, int count, const char* const texts[], const bool offered[],
                      std::int32_t* const index[])
{
    std::vector<std::string> rows;
    for (int k = 0; k < count; ++k) {
        *index[k] = ITEMNOTOFFERED;
        if (!offered[k]) continue;
        *index[k] = static_cast<std::int32_t>(rows.size());
        rows.push_back(texts[k]);
        rows.push_back("");
    }
    setListRows(list, rows);
    if (!rows.empty()) list->setCurrentRow(static_cast<int>(rows.size()) - 2);
}

QGroupBox* makeGroup(QWidget* parent, const char* name, int x, int y, int w, int h, const std::string& title)
{
    auto* group = new QGroupBox(toQt(title), parent);
    place(group, name, x, y);
    group->resize(w, h);
    return group;
}

namespace {
// Positions inside a group box are measured from its top-left corner, with the
// caption drawn on the top edge of the frame, about 8 pixels down. This
// toolkit draws the caption above the frame instead, so the contents of a
// captioned box move down by the difference to stay clear of it.
int captionShift(QWidget* parent)
{
    auto* group = qobject_cast<QGroupBox*>(parent);
    if (group == nullptr || group->title().isEmpty()) return 0;
    return std::max(0, group->contentsRect().top() - 8);
}
}  // namespace

QRadioButton* makeRadio(QWidget* parent, const char* name, int x, int y, const std::string& text, bool checked)
{
    y += captionShift(parent);
    auto* radio = new QRadioButton(toQt(text), parent);
    place(radio, name, x, y);
    radio->setChecked(checked);
    radio->adjustSize();
    return radio;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, int x, int y, const std::string& text, bool checked)
{
    y += captionShift(parent);
    auto* check = new QCheckBox(toQt(text), parent);
    place(check, name, x, y);
    check->setChecked(checked);
    check->adjustSize();
    return check;
}

void filterKeys(QLineEdit* edit, std::function<void(char& key)> handler)
{
    edit->installEventFilter(new EditKeyFilter(edit, std::move(handler)));
}

void filterKey(Host& host, const KeyRule& rule, char& key)
{
    if (!keyPasses(host, rule, key)) key = 0;
}

void onFocusLost(QWidget* widget, std::function<void()> handler)
{
    widget->installEventFilter(new FocusLostFilter(widget, std::move(handler)));
}

void onFocusGained(QWidget* widget, std::function<void()> handler)
{
    widget->installEventFilter(new FocusGainedFilter(widget, std::move(handler)));
}

namespace {
std::function<void()>& programEndHook()
{
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void ENDPROGRAM()
{
    if (programEndHook()) {
        programEndHook()();
        return;
    }
    // Leaves every running event loop: the modal pages return one after the
    // other and the main loop ends.
    QCoreApplication::exit(0);
}

void setProgramEnd(std::function<void()> hook) { programEndHook() = std::move(hook); }

void setEditTextColour(QLineEdit* box, const QColor& colour)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, colour);
    box->setPalette(pal);
}

void LineEditBox::markRefused(bool refused)
{
    setEditTextColour(box_, refused ? QColor(255, 0, 0) : QColor(Qt::black));
}

void LineEditBox::empty() { box_->clear(); }
