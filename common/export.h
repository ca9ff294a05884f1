// Marks the C entry points of a shared library as its only visible symbols.
#pragma once

#define ZUB_EXPORT extern "C" __attribute__((visibility("default")))
