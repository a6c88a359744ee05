// Driving the pages' widgets as a user does, and reading what they show: the
// helpers every page test shares.
#pragma once

#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QWidget;

// A left click on a button (a push button, radio button or check box).
void click(QAbstractButton* button);
// A left click on the middle of a row of a list box.
void clickRow(QListWidget* list, int row);
// Gives the box the focus and types the text key by key, each key through
// the box's key filter.
void type(QLineEdit* box, const char* text);

// The text a control shows: a label's, button's or edit box's text, a
// group's title, a list's rows one per line; "?" for another control.
std::string textOf(const QWidget* control);

// The rows of a list box.
std::vector<std::string> listRows(const QListWidget* list);
// The rows a list menu shows for the offered items: each item and an empty
// line.
std::vector<std::string> offeredRows(const std::vector<std::string>& items);
