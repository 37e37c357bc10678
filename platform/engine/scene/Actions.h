// Every action in one include, for pages that build several kinds.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/ActionComposites.h"
#include "engine/scene/ActionEases.h"
#include "engine/scene/ActionInstants.h"
#include "engine/scene/ActionIntervals.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/OrbitCamera.h"
