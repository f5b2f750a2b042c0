#include "LevelRoutes.h"

namespace QuilloTest {

void RouteLevelTwo(LevelBot& bot, bool withSecrets) {
    WaitForTheOpening(bot);
    (void)withSecrets;
}

}  // namespace QuilloTest
