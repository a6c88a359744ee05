/*
 * Sends simulated mouse and key events to widgets through QTest and reads their contents back as
 * standard strings.
 */
#include "tests/support/qt/widgets.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void clickRow(QListWidget* list, int row)
{
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list itself. The row must exist.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void type(QLineEdit* box, const char* text)
{
    // The box is not cleared first, so the keys act on whatever text it already holds.
    box->setFocus();
    QTest::keyClicks(box, text);
}

std::string textOf(const QWidget* control)
{
    // A null control fails every cast and ends at "?".
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text().toStdString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().toStdString();
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title().toStdString();
    if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        std::string rows;
        // The line break goes before each row but the first, so an empty list gives an empty
        // string.
        for (int k = 0; k < list->count(); ++k) rows += (k ? "\n" : "") + list->item(k)->text().toStdString();
        return rows;
    }
    return "?";
}

std::vector<std::string> listRows(const QListWidget* list)
{
    std::vector<std::string> rows;
    for (int k = 0; k < list->count(); ++k) rows.push_back(list->item(k)->text().toStdString());
    return rows;
}

std::vector<std::string> offeredRows(const std::vector<std::string>& items)
{
    // Items "A" and "B" give four rows: "A", "", "B", "".
    std::vector<std::string> rows;
    for (const auto& item : items) {
        rows.push_back(item);
        rows.emplace_back();
    }
    return rows;
}
