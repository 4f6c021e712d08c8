import { Settings } from "lucide-react";
import type { ReactNode } from "react";
import { Button } from "~/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "~/components/ui/dialog";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "~/components/ui/tabs";

export interface SettingsTab {
  id: string;
  label: string;
  content: ReactNode;
}

interface SettingsDialogShellProps {
  title: string;
  description: string;
  tabs: readonly SettingsTab[];
  open: boolean;
  onOpenChange: (open: boolean) => void;
  tab: string;
  onTabChange: (tab: string) => void;
  /** Runs before the trigger opens the dialog (to reset the tab). */
  onTrigger?: () => void;
}

/** The "Settings" trigger and the skill's tabbed settings dialog. */
export function SettingsDialogShell({
  title,
  description,
  tabs,
  open,
  onOpenChange,
  tab,
  onTabChange,
  onTrigger,
}: SettingsDialogShellProps) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <Button
        variant="outline"
        size="sm"
        onClick={() => {
          onTrigger?.();
          onOpenChange(true);
        }}
      >
        <Settings aria-hidden />
        Settings
      </Button>
      <DialogContent className="max-w-2xl">
        <DialogTitle>{title}</DialogTitle>
        <DialogDescription>{description}</DialogDescription>
        <Tabs value={tab} onValueChange={onTabChange}>
          <TabsList>
            {tabs.map(({ id, label }) => (
              <TabsTrigger key={id} value={id}>
                {label}
              </TabsTrigger>
            ))}
          </TabsList>
          <div className="mt-4 max-h-[60vh] overflow-y-auto">
            {tabs.map(({ id, content }) => (
              <TabsContent key={id} value={id}>
                {content}
              </TabsContent>
            ))}
          </div>
        </Tabs>
      </DialogContent>
    </Dialog>
  );
}
