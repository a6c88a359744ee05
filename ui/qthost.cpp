/*
 * Carries out the requests of the steps and pages with Qt's modal dialogs. Text is converted
 * between std::string and QString at this border, and a cancelled file or folder dialog becomes an
 * empty optional. Pages and plot windows get this same host, so boxes they raise come back here
 * and are attached to whichever window is then on top.
 */
#include "ui/qthost.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "ui/pagecommon.h"
#include "ui/plotscreen.h"

namespace {

const QString TITLE = QStringLiteral("TRENDEX");

// The window the boxes and dialogs belong to: the top page.
QWidget* ownerWindow()
{
    // Pages run modally, so the modal widget is asked for first; the active window serves when
    // none is open. The result may be null, which gives a dialog without a parent.
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

// Carriage returns in a message are line breaks.
QString boxText(const std::string& text)
{
    QString s = toQt(text);
    // The pairs must go first: "a\r\nb" becomes "a\nb", whereas replacing the single returns first
    // would leave two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void showBox(QMessageBox::Icon icon, const std::string& text)
{
    QMessageBox box(icon, TITLE, boxText(text), QMessageBox::Ok, ownerWindow());
    // Without this Qt guesses the format, and a message with something like a tag in it could be
    // shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

// Splits at each bar and joins the parts again in pairs. "Text|*.txt;*.dat|All|*" gives four parts
// and then "Text (*.txt *.dat);;All (*)".
std::string qtFileFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no bar after it. For an empty filter it is the only part, so the loop
    // below does not run and the result is empty.
    parts.push_back(part);
    std::string out;
    // The bound k + 1 drops a last description that has no pattern.
    for (std::size_t k = 0; k + 1 < parts.size(); k += 2) {
        if (!out.empty()) out += ";;";
        std::string patterns = parts[k + 1];
        for (char& c : patterns)
            if (c == ';') c = ' ';  // "*.txt;*.dat" lists patterns with blanks in Qt
        out += parts[k] + " (" + patterns + ")";
    }
    return out;
}

void QtHost::message(const std::string& text) { showBox(QMessageBox::NoIcon, text); }

void QtHost::information(const std::string& text) { showBox(QMessageBox::Information, text); }

bool QtHost::question(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, TITLE, boxText(text), QMessageBox::Yes | QMessageBox::No, ownerWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Any result other than Yes counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtHost::openFile(const std::string& filter)
{
    const QString name =
        QFileDialog::getOpenFileName(ownerWindow(), QStringLiteral("Open"), QString(), toQt(qtFileFilter(filter)));
    if (name.isEmpty()) return std::nullopt;
    return fromQt(name);
}

std::optional<std::string> QtHost::saveFile()
{
    // No filter and no default name; the dialog asks before overwriting.
    const QString name = QFileDialog::getSaveFileName(ownerWindow(), QStringLiteral("Save the series to a file"));
    if (name.isEmpty()) return std::nullopt;
    return fromQt(name);
}

std::string withChosenExtension(const std::string& name, const std::string& chosenFilter)
{
    const auto slash = name.find_last_of('/');
    // Only the part after the last slash is tested, so a dot in a folder name, as in
    // "/run.2/plot", does not pass for an extension.
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    if (base.empty() || base.find('.') != std::string::npos) return name;
    // "PNG image (*.png)": the extension of the kind's single pattern.
    const auto star = chosenFilter.find("*.");
    if (star == std::string::npos) return name;
    const auto end = chosenFilter.find_first_of(" );", star);
    // For "PNG image (*.png)" star is 11 and end is 16, so four characters from 12 are taken:
    // ".png". With no end found, the rest of the string is taken.
    const std::string extension = chosenFilter.substr(star + 1, end == std::string::npos ? end : end - star - 1);
    // A pattern such as "*.*" names no single extension, so the name stays as typed.
    if (extension.size() < 2 || extension.find('*') != std::string::npos) return name;
    return name + extension;
}

std::optional<std::string> QtHost::saveFileAs(const std::string& filter, const std::string& suggestedName)
{
    QString chosen;
    const QString name = QFileDialog::getSaveFileName(ownerWindow(), QStringLiteral("Save As"), toQt(suggestedName),
                                                      toQt(qtFileFilter(filter)), &chosen);
    if (name.isEmpty()) return std::nullopt;
    return withChosenExtension(fromQt(name), fromQt(chosen));
}

std::optional<std::string> QtHost::chooseFolder(const std::string& title)
{
    const QString folder = QFileDialog::getExistingDirectory(ownerWindow(), toQt(title));
    if (folder.isEmpty()) return std::nullopt;
    return fromQt(folder);
}

// exec returns only when the page is closed, which lets callers keep their pages on the stack.
void QtHost::showPage(QDialog& page) { page.exec(); }

void QtHost::showPlot(SESSION& session) { showPlotWindow(session, *this); }

void QtHost::showPicture(SESSION& session, const PICTURE& picture) { showPictureWindow(session, *this, picture); }
