#pragma once
// How the model tells the user something: the window shows a plain notice box, the batch tool
// writes a line to standard error.
#include <string>

namespace sorvane {

class ModelMessages {
 public:
  virtual ~ModelMessages() = default;
  // A plain notice: OK button, no icon, the program's name as title.
  virtual void Notice(const std::string& text) = 0;
};

}  // namespace sorvane
