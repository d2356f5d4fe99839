#pragma once

#include "framework/zald_node.h"

// TODO(level): skeleton.
class gameCamera : public zaldNode {};
