#pragma once
// How the model tells the user something: the window shows a plain notice box, the batch tool
// writes a line to standard error.
#include <set>
#include <string>

namespace sorvane {

class ModelMessages {
 public:
  virtual ~ModelMessages() = default;
  // A plain notice: OK button, no icon, the program's name as title.
  virtual void Notice(const std::string& text) = 0;
};

// The one place where repeated notices are folded: passes each text on once until Reset().
// A run meets the same trouble at many locations and a chart at many of its 101 points; the
// user is to be told once, not asked for dozens of clicks.
class OncePerText : public ModelMessages {
 public:
  explicit OncePerText(ModelMessages* target) : target_(target) {}
  void Notice(const std::string& text) override {
    if (told_.insert(text).second && target_) target_->Notice(text);
  }
  // Every text may be passed on again.
  void Reset() { told_.clear(); }

 private:
  ModelMessages* target_;
  std::set<std::string> told_;
};

}  // namespace sorvane
