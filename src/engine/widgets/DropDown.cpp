/*
 * Builds one row per option from the hidden `item` when created, and keeps the label, the chosen
 * index and the open list in step. A tap on a row ends in `setValue`, which also folds the list;
 * losing the focus folds it without choosing.
 */
#include "engine/widgets/DropDown.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace marvoni {

void DropDown::describe(Schema<DropDown>& schema) {
    schema.field("options", &DropDown::options)
        .field("label", &DropDown::label)
        .field("list", &DropDown::list)
        .field("item", &DropDown::item)
        .state("value", &DropDown::chosen);
}

void DropDown::onCreate() {
    for (int index = 0; index < std::ssize(options); ++index) {
        const auto row = item->clone();
        row->getInChildren<Text>()->text = options[index];
        // `index` is captured by value, so each row keeps its own number.
        row->get<Button>()->addListener(this, [this, index] { setValue(index); });
        row->show();
    }
    // Shows the initial or restored choice in the label. This needs at least one option.
    setValue(chosen);
}

void DropDown::setValue(int index) {
    // `at` throws for an index out of range before `chosen` changes, so the old choice stays.
    label->text = options.at(index);
    chosen = index;
    list->hide();
}

void DropDown::onTap() {
    // The open list hangs over whatever comes after it in the form.
    moveToFront();
    list->setActive(!list->isActive());
}

void DropDown::onFocus(bool gained) {
    if (!gained)
        list->hide();
}

} // namespace marvoni
