#pragma once

#include <QKeySequence>

class QAction;
class QBoxLayout;
class QWidget;

// An action named for tests, its keys working while the focus is anywhere inside on.
QAction* keyAction(const char* name, const QKeySequence& keys, QWidget* on);
// The thin line under one of the editor's bars, where the bar ends and the form starts.
void addBarRule(QBoxLayout* layout, QWidget* bar);
