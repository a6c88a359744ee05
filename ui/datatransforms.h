// The transforms page: subtracts the mean from the working series, takes its
// differences, its natural logarithms or their anti-logarithms (the work and
// the messages are those of TRANSFORMTHEDATA).
#pragma once

#include "ui/pagecommon.h"

class QLabel;
class QListWidget;
class QPushButton;

extern const char* const TRANSFORMROWS[7];

class TFdatatransforms : public TFpage {
    Q_OBJECT
public:
    TFdatatransforms(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The item of a row (0, 2, 4, 6); empty rows do nothing.
    void TransformListClick(int row);
    void BtnRETURNClick();

    QLabel* TitleLabel;
    QListWidget* TransformList;
    QLabel* AdviceLabel;
    QPushButton* BtnRETURN;
};
