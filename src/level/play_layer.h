#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/message_index.h"
#include "framework/node_tag.h"

class zaldB2Node;
class zaldNode;

// Reaches the nodes on the play layer of the current zone.
namespace PlayLayer {

// In the order added, without those that are marked dead.
std::vector<zaldB2Node*> withTags(std::initializer_list<int> tags);
bool hasAny(std::initializer_list<int> tags);
// False when there was nobody to tell.
bool send(std::initializer_list<int> tags, Message message);

zaldNode* named(std::string_view name);

}  // namespace PlayLayer
