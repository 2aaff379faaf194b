#include "ServerReference.h"

namespace Pageview {

namespace {
int64_t g_count = 0;  // the viewer's objects live on its one user-interface thread
}  // namespace

ServerReference::ServerReference() { ++g_count; }
ServerReference::~ServerReference() { --g_count; }
int64_t ServerReference::Count() { return g_count; }

}  // namespace Pageview
