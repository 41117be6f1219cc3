#pragma once
// Shows the input check's findings one box at a time, in the order found, and tells where the
// check stopped.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "model/input_check.h"

class QWidget;

namespace sorvane::ui {

class UserDialogs;

// A warning box per warning: OK goes on to the next finding, Cancel (or closing the box)
// stops there. An error first calls `returnToInput`, then shows the error box and stops.
// Returns the finding that stopped the check, or nothing when every finding was accepted (the
// case may then be computed).
std::optional<InputFinding> ShowInputFindings(const std::vector<InputFinding>& findings,
                                              UserDialogs& dialogs, QWidget* parent,
                                              const std::function<void()>& returnToInput);

}  // namespace sorvane::ui
