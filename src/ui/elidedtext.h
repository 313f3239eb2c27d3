#pragma once

#include <QString>
#include <Qt>

class QLabel;

// Shows the text in the label, cut with an ellipsis (where the mode says) when it is wider than
// the label; the whole text is then the label's tooltip, else it has none.
void ShowElided(QLabel& label, const QString& text, Qt::TextElideMode mode);
