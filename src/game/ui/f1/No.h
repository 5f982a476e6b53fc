#pragma once
// The queue ticket: shows its number in its text field `no_txt` and takes
// touches as a whole. The ticket pool, shared by every ticket for the
// application's life, starts with "01" .. "20"; a ticket thrown away gives its
// number back to the end of the pool and tells the ticket machine.
#include <deque>
#include <memory>
#include <string>

#include "game/ui/base/DisposableItem.h"

namespace hospital::ui::f1 {

class No : public base::DisposableItem {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.No";
    static constexpr int POOL_SIZE = 20;

    explicit No(std::string number = "");
    // A ticket built from its artwork, showing `number`.
    static std::shared_ptr<No> create(const std::string& number);

    void onConstructed() override;

    const std::string& number() const { return number_; }
    void setNumber(const std::string& number);

    // Takes the first number out of the pool; "" when the pool is empty.
    static std::string getNo();
    static bool hasNo();

    void reborn() override;

private:
    static std::deque<std::string>& pool();

    std::string number_;
};

}  // namespace hospital::ui::f1
