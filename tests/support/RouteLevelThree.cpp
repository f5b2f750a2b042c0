#include "LevelRoutes.h"

namespace QuilloTest {

void RouteLevelThree(LevelBot& bot, bool withSecrets) {
    WaitForTheOpening(bot);
    (void)withSecrets;
}

}  // namespace QuilloTest
