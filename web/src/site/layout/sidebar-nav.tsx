import { Menu } from "~/lib/icons/line-icons";
import { useState } from "react";
import { Button } from "~/components/ui/button";
import { Sheet, SheetContent, SheetTitle, SheetTrigger } from "~/components/ui/sheet";
import { NavPanel } from "./nav-panel";

/** The navigation panel, or with `mobile` the menu button and the sheet that holds it. */
export function SidebarNav({ mobile = false }: { mobile?: boolean }) {
  const [open, setOpen] = useState(false);
  if (!mobile) return <NavPanel />;
  return (
    <Sheet open={open} onOpenChange={setOpen}>
      <SheetTrigger asChild>
        <Button variant="ghost" size="icon" aria-label="Open menu" className="md:hidden">
          <Menu aria-hidden />
        </Button>
      </SheetTrigger>
      <SheetContent>
        <SheetTitle className="sr-only">Navigation</SheetTitle>
        <NavPanel onNavigate={() => setOpen(false)} />
      </SheetContent>
    </Sheet>
  );
}
