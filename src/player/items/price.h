#pragma once

namespace zald {

class Item;

// What a shop asks for the item now, never below 0. The more of a stat the hero has, the dearer the next.
int priceOf(const Item& item);

}  // namespace zald
