#pragma once

#include "framework/actor.h"

// TODO(hero): skeleton.
class playerNode : public zald::Actor {};
