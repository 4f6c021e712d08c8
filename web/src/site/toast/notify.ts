import { toast } from "sonner";

export interface Notification {
  message: string;
  action?: { label: string; onClick: () => void };
  /** Milliseconds; Infinity keeps the toast until it is acted on or closed. */
  duration?: number;
}

/** Raises a toast; returns its id so that it can be dismissed. */
export function notify({ message, action, duration }: Notification): string | number {
  return toast(message, { action, duration });
}

export function dismissNotification(id?: string | number): void {
  toast.dismiss(id);
}
