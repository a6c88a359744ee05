/*
 * Shows the column names as list rows in the order given and turns the selected row into an index
 * that the caller reads with chosenRow after the dialog closes.
 */
#include "ui/columnchoice.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/pagecommon.h"

TFcolumnchoice::TFcolumnchoice(const std::vector<std::string>& columns, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Choose a Column"));
    setModal(true);
    setFont(pageFont());
    setFixedSize(560, 420);
    LblAdvice = makeLabel(this, "LblAdvice", 24, 16, "The file holds several series. Choose the one to read:");
    ColumnList = makeList(this, "ColumnList", 24, 56, 512, 280);
    // An unnamed column still gets a row, so row numbers stay equal to column indexes.
    for (const std::string& column : columns) ColumnList->addItem(toQt(column.empty() ? "(no name)" : column));
    if (!columns.empty()) ColumnList->setCurrentRow(0);
    BtnOK = makeButton(this, "BtnOK", 24, 356, 133, 41, "&OK");
    BtnCANCEL = makeButton(this, "BtnCANCEL", 403, 356, 133, 41, "&Cancel");
    connect(BtnOK, &QPushButton::clicked, this, &TFcolumnchoice::BtnOKClick);
    connect(BtnCANCEL, &QPushButton::clicked, this, &TFcolumnchoice::BtnCANCELClick);
    connect(ColumnList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { BtnOKClick(); });
}

void TFcolumnchoice::BtnOKClick()
{
    const int row = ColumnList->currentRow();
    // No row is current when the list is empty, so OK then leaves the dialog open.
    if (row < 0) return;
    chosen_ = row;
    accept();
}

void TFcolumnchoice::BtnCANCELClick()
{
    chosen_ = -1;
    reject();
}
