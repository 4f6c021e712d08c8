import { Moon, Sun } from "~/lib/icons/line-icons";
import { Button } from "~/components/ui/button";
import { Tooltip } from "~/components/ui/tooltip";
import { otherTheme } from "./theme";
import { useTheme } from "./theme-provider";

export function ThemeToggle() {
  const { theme, setTheme } = useTheme();
  // The icon follows the root class, which the pre-paint script has already
  // set, so the pre-rendered button never shows the wrong one.
  return (
    <Tooltip content="Toggle dark mode (D)">
      <Button
        variant="ghost"
        size="icon"
        aria-label="Toggle dark mode"
        onClick={() => setTheme(otherTheme(theme))}
      >
        <Sun aria-hidden className="hidden dark:block" />
        <Moon aria-hidden className="dark:hidden" />
      </Button>
    </Tooltip>
  );
}
