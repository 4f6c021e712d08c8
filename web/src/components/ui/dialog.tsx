import { Dialog as DialogPrimitive } from "radix-ui";
import { X } from "~/lib/icons/line-icons";
import type { ComponentProps, ReactNode } from "react";
import { cn } from "~/lib/cn";
import { ModalLayerSlot } from "./modal-layer-host";

export const Dialog = DialogPrimitive.Root;
export const DialogTrigger = DialogPrimitive.Trigger;
export const DialogClose = DialogPrimitive.Close;

export function DialogOverlay({
  className,
  ...props
}: ComponentProps<typeof DialogPrimitive.Overlay>) {
  return (
    <DialogPrimitive.Overlay
      // Dims without blurring, so the page stays readable behind the dialog.
      className={cn("fixed inset-0 z-50 bg-black/40", className)}
      {...props}
    />
  );
}

interface DialogContentProps extends ComponentProps<typeof DialogPrimitive.Content> {
  /** Shows the corner close button; its hidden text is "Close". */
  closeButton?: boolean;
  children: ReactNode;
}

export function DialogContent({
  className,
  closeButton = true,
  children,
  ...props
}: DialogContentProps) {
  return (
    <DialogPrimitive.Portal>
      <DialogOverlay />
      {/* Centres the dialog without a transform on it, which would make the
          dialog the frame of the toasts inside it instead of the window. */}
      <div className="pointer-events-none fixed inset-0 z-50 flex items-center justify-center">
        <DialogPrimitive.Content
          className={cn(
            "pointer-events-auto relative grid w-[calc(100%-2rem)] grid-cols-1 gap-4 rounded-lg border bg-card p-6 text-card-foreground shadow-lg",
            className,
          )}
          {...props}
        >
          {children}
          {closeButton && (
            <DialogPrimitive.Close className="absolute top-3 right-3 inline-flex size-6 items-center justify-center rounded-sm opacity-70 hover:opacity-100 focus-visible:opacity-100 focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none [&_svg]:size-4">
              <X aria-hidden />
              <span className="sr-only">Close</span>
            </DialogPrimitive.Close>
          )}
          <ModalLayerSlot />
        </DialogPrimitive.Content>
      </div>
    </DialogPrimitive.Portal>
  );
}

export function DialogTitle({ className, ...props }: ComponentProps<typeof DialogPrimitive.Title>) {
  return <DialogPrimitive.Title className={cn("text-lg font-semibold", className)} {...props} />;
}

export function DialogDescription({
  className,
  ...props
}: ComponentProps<typeof DialogPrimitive.Description>) {
  return (
    <DialogPrimitive.Description
      className={cn("text-sm text-muted-foreground", className)}
      {...props}
    />
  );
}
