#include "LevelRoutes.h"

namespace QuilloTest {

void RouteLevelOne(LevelBot& bot, bool withSecrets) {
    WaitForTheOpening(bot);
    (void)withSecrets;
}

}  // namespace QuilloTest
