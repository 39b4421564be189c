// Limits how many characters the user can type into a line edit, without
// cutting text the program puts there. QLineEdit::setMaxLength would cut a
// longer cell text on display (" 12000" would come back as " 1200").
#pragma once

#include <QValidator>

namespace quill {

class TypingLimit : public QValidator {
 public:
  TypingLimit(int maxChars, QObject* parent) : QValidator(parent), max_(maxChars) {}

  // A user edit that leaves a text over the limit is undone by QLineEdit;
  // text set by the program is not validated, and deleting from it stays possible.
  State validate(QString& input, int&) const override {
    return input.size() > max_ ? Invalid : Acceptable;
  }

 private:
  int max_;
};

}  // namespace quill
