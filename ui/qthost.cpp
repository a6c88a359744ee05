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
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

// Carriage returns in a message are line breaks.
QString boxText(const std::string& text)
{
    QString s = toQt(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void showBox(QMessageBox::Icon icon, const std::string& text)
{
    QMessageBox box(icon, TITLE, boxText(text), QMessageBox::Ok, ownerWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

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
    parts.push_back(part);
    std::string out;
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

void QtHost::showPage(QDialog& page) { page.exec(); }

void QtHost::showPlot(SESSION& session) { showPlotWindow(session); }
