#pragma once

// List lines and drop-down lines whose text is cut to what a window can show (ShownText): the
// whole text is kept in the line beside the shown one, and the program reads it from there.

#include <QListWidget>
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;

// The shown line of each text, for QListWidget::addItems and the like.
QStringList ShownLines(const std::vector<std::string>& texts);

// After the lines of ShownLines(texts) were added from line `first` on: keeps the whole text in
// each line whose shown text was cut.
void KeepWholeTexts(QListWidget* list, int first, const std::vector<std::string>& texts);
void KeepWholeTexts(QComboBox* box, int first, const std::vector<std::string>& texts);

// The whole text of a line.
std::string WholeText(const QListWidgetItem* item);
std::string WholeText(const QComboBox* box, int index);
